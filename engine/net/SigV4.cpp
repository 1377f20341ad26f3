#include "engine/net/SigV4.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <vector>

#include "engine/net/Url.h"
#include <openssl/hmac.h>

#include "engine/io/Crypto.h"

namespace engine {
namespace {

std::string Hmac(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out, &len);
  return std::string(reinterpret_cast<char*>(out), len);
}

std::string Hex(std::string_view bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Header values are trimmed and inner runs of spaces become one, as the canonical form wants.
std::string CanonicalValue(std::string_view v) {
  std::string out;
  bool space = false;
  for (char c : v) {
    if (c == ' ' || c == '\t') {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

std::string Decode(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() + 0 && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += s[i] == '+' ? ' ' : s[i];
    }
  }
  return out;
}

std::string CanonicalQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> pairs;
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) continue;
    auto eq = part.find('=');
    std::string name = Decode(part.substr(0, eq));
    std::string value = eq == std::string_view::npos ? std::string() : Decode(part.substr(eq + 1));
    pairs.emplace_back(UrlEncode(name), UrlEncode(value));
  }
  std::sort(pairs.begin(), pairs.end());
  std::string out;
  for (const auto& [k, v] : pairs) out += (out.empty() ? "" : "&") + k + "=" + v;
  return out;
}

constexpr std::string_view kSigningHeaders[] = {"host", "x-amz-date", "x-amz-content-sha256", "x-amz-security-token",
                                                "authorization"};

struct UrlParts {
  std::string host;  // with the port when the address names one
  std::string path;
  std::string query;
};

bool SplitUrl(const std::string& url, UrlParts& parts) {
  const std::optional<Url> parsed = ParseUrl(url);
  if (!parsed || parsed->host.empty()) return false;
  parts.host = parsed->host;
  if (!parsed->port.empty()) parts.host += ":" + parsed->port;  // only when the address gives one
  parts.path = parsed->path.empty() ? "/" : parsed->path;
  parts.query = parsed->query.value_or("");
  return true;
}

}  // namespace

bool SignV4(HttpRequest& request, const SigV4Credentials& credentials, const SigV4Scope& scope, SystemTime at,
            SigV4Trace* trace) {
  UrlParts url;
  if (!SplitUrl(request.url, url)) return false;

  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string amzDate = stamp;
  const std::string date = amzDate.substr(0, 8);
  const std::string payloadHash = Sha256Hex(std::string_view(request.body));

  // Drop any signing headers of an earlier signature, then add this one's.
  std::erase_if(request.headers, [](const auto& h) {
    return std::find(std::begin(kSigningHeaders), std::end(kSigningHeaders), Lower(h.first)) != std::end(kSigningHeaders);
  });
  request.headers.emplace_back("Host", url.host);
  request.headers.emplace_back("x-amz-content-sha256", payloadHash);
  request.headers.emplace_back("x-amz-date", amzDate);
  if (!credentials.sessionToken.empty()) request.headers.emplace_back("x-amz-security-token", credentials.sessionToken);

  std::map<std::string, std::string> canonical;
  for (const auto& [name, value] : request.headers) {
    std::string& slot = canonical[Lower(name)];
    if (!slot.empty()) slot += ',';
    slot += CanonicalValue(value);
  }
  std::string headerBlock, signedHeaders;
  for (const auto& [name, value] : canonical) {
    headerBlock += name + ":" + value + "\n";
    signedHeaders += (signedHeaders.empty() ? "" : ";") + name;
  }

  const std::string canonicalRequest = request.method + "\n" + url.path + "\n" + CanonicalQuery(url.query) + "\n" +
                                       headerBlock + "\n" + signedHeaders + "\n" + payloadHash;
  const std::string credentialScope = date + "/" + scope.region + "/" + scope.service + "/aws4_request";
  const std::string stringToSign =
      "AWS4-HMAC-SHA256\n" + amzDate + "\n" + credentialScope + "\n" + Sha256Hex(std::string_view(canonicalRequest));

  std::string key = Hmac("AWS4" + credentials.secretAccessKey, date);
  key = Hmac(key, scope.region);
  key = Hmac(key, scope.service);
  key = Hmac(key, "aws4_request");
  const std::string signature = Hex(Hmac(key, stringToSign));

  request.headers.emplace_back("Authorization", "AWS4-HMAC-SHA256 Credential=" + credentials.accessKeyId + "/" +
                                                    credentialScope + ", SignedHeaders=" + signedHeaders +
                                                    ", Signature=" + signature);
  if (trace) *trace = {canonicalRequest, stringToSign, signature};
  return true;
}

}  // namespace engine
