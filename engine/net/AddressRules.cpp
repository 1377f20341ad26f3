/*
 * Judges addresses and certificate files, answering with nothing when they pass and a readable
 * reason when they do not. CheckAddress runs from cheap text tests to the parsed parts, and asks
 * IsLoopbackHost only for http under the Reached rule.
 */
#include "engine/net/AddressRules.h"

#include <arpa/inet.h>
#include "engine/net/Url.h"
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) {
  std::string h = Lower(std::string(host));
  if (h == "localhost") return true;
  // IPv6 hosts come in brackets, which inet_pton does not accept, so they are cut off first; "[]"
  // is too short to qualify.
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
  // Unsigned, so that bytes from 0x80 up do not compare as negative and count as control
  // characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return "it holds a blank or a control character";
  // No scheme guessing: "example.org/x" is not taken for an http address.
  const std::optional<Url> parsed = ParseUrl(url);
  if (!parsed) return "it is not a well-formed address";
  if (parsed->scheme != "https" && parsed->scheme != "http") return "it is neither https nor http";
  if (parsed->hasUserInfo) return "it carries user information before the host";
  if (parsed->host.empty()) return "it names no host";
  if (parsed->scheme == "http") {
    if (rule == AddressRule::Shown) return "it is not https";
    if (!IsLoopbackHost(parsed->host)) return "it is http to a host that is not loopback (only https may leave the machine)";
  }
  return std::nullopt;
}

std::optional<std::string> CheckCaFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::string("it cannot be read: ") + std::strerror(errno);
  X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
  // Closed before the result is looked at, so both outcomes release the file.
  std::fclose(file);
  if (!certificate) return "it holds no PEM certificate";
  X509_free(certificate);
  return std::nullopt;
}

}  // namespace engine
