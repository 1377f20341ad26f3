#include "engine/net/AddressRules.h"

#include <arpa/inet.h>
#include "engine/net/CurlLibrary.h"
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct UrlHandle {
  CURLU* url = curl_url();
  ~UrlHandle() { curl_url_cleanup(url); }
};

struct CurlText {
  char* text = nullptr;
  ~CurlText() { curl_free(text); }
};

// The part, or nothing when the address has none.
std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  CurlText out;
  if (curl_url_get(url, part, &out.text, 0) != CURLUE_OK || !out.text) return std::nullopt;
  return std::string(out.text);
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  std::string h = Lower(std::string(host));
  if (h == "localhost") return true;
  if (h.size() > 2 && h.front() == '[' && h.back() == ']') {
    h = h.substr(1, h.size() - 2);
    in6_addr v6{};
    return inet_pton(AF_INET6, h.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
  }
  in_addr v4{};
  return inet_pton(AF_INET, h.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

std::optional<std::string> CheckAddress(std::string_view url, AddressRule rule) {
  if (url.empty()) return "it is empty";
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return "it holds a blank or a control character";
  // The host follows the "//" at once: the parser would read "https:///etc/x" as the host "etc",
  // where another reader (the desktop's opener) sees a local path.
  if (const auto slashes = url.find("://");
      slashes != std::string_view::npos && url.substr(slashes + 3).find_first_of("/?#\\") == 0)
    return "it names no host";
  UrlHandle handle;
  if (!handle.url) return "the address parser is not available";
  const std::string text(url);
  // No scheme guessing: "example.org/x" is not taken for an http address.
  if (curl_url_set(handle.url, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return "it is not a well-formed address";
  const std::string scheme = Lower(Part(handle.url, CURLUPART_SCHEME).value_or(""));
  if (scheme != "https" && scheme != "http") return "it is neither https nor http";
  if (Part(handle.url, CURLUPART_USER) || Part(handle.url, CURLUPART_PASSWORD) || Part(handle.url, CURLUPART_OPTIONS))
    return "it carries user information before the host";
  const std::optional<std::string> host = Part(handle.url, CURLUPART_HOST);
  if (!host || host->empty()) return "it names no host";
  if (scheme == "http") {
    if (rule == AddressRule::Shown) return "it is not https";
    if (!IsLoopbackHost(*host)) return "it is http to a host that is not loopback (only https may leave the machine)";
  }
  return std::nullopt;
}

std::optional<std::string> CheckCaFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::string("it cannot be read: ") + std::strerror(errno);
  X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
  std::fclose(file);
  if (!certificate) return "it holds no PEM certificate";
  X509_free(certificate);
  return std::nullopt;
}

}  // namespace engine
