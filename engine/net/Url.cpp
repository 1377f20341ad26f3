#include "engine/net/Url.h"

#include <arpa/inet.h>

#include <cctype>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool IsHostChar(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; }

}  // namespace

int Url::PortOrDefault() const {
  if (!port.empty()) return std::stoi(port);
  if (scheme == "https") return 443;
  if (scheme == "http") return 80;
  return 0;
}

std::string RemoveDotSegments(std::string_view in) {
  // RFC 3986, 5.2.4, on a buffer of output segments.
  std::string out;
  while (!in.empty()) {
    if (in.starts_with("../")) {
      in.remove_prefix(3);
    } else if (in.starts_with("./")) {
      in.remove_prefix(2);
    } else if (in.starts_with("/./")) {
      in.remove_prefix(2);
    } else if (in == "/.") {
      in = "/";
    } else if (in.starts_with("/../") || in == "/..") {
      in = in.size() == 3 ? std::string_view("/") : in.substr(3);
      const auto cut = out.rfind('/');
      out.resize(cut == std::string::npos ? 0 : cut);
    } else if (in == "." || in == "..") {
      in = {};
    } else {
      const auto next = in.find('/', 1);
      const auto take = next == std::string_view::npos ? in.size() : next;
      out.append(in.substr(0, take));
      in.remove_prefix(take);
    }
  }
  return out;
}

std::optional<Url> ParseUrl(std::string_view text) {
  for (unsigned char c : text)
    if (c <= 0x20 || c == 0x7f) return std::nullopt;
  Url url;
  const auto colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
    return std::nullopt;
  for (unsigned char c : text.substr(0, colon))
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
  url.scheme = Lower(text.substr(0, colon));
  text.remove_prefix(colon + 1);
  if (!text.starts_with("//")) return std::nullopt;
  text.remove_prefix(2);

  const auto authorityEnd = text.find_first_of("/?#");
  std::string_view authority = text.substr(0, authorityEnd);
  text = authorityEnd == std::string_view::npos ? std::string_view() : text.substr(authorityEnd);
  if (authority.find('\\') != std::string_view::npos) return std::nullopt;
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
    url.hasUserInfo = true;
    authority.remove_prefix(at + 1);
  }
  std::string_view host = authority, port;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(0, close + 1);
    const std::string inner(authority.substr(1, close - 1));
    in6_addr v6{};
    if (inet_pton(AF_INET6, inner.c_str(), &v6) != 1) return std::nullopt;
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest[0] != ':') return std::nullopt;
      port = rest.substr(1);
    }
  } else {
    if (const auto c = authority.find(':'); c != std::string_view::npos) {
      host = authority.substr(0, c);
      port = authority.substr(c + 1);
    }
    for (unsigned char c : host)
      if (!IsHostChar(c)) return std::nullopt;
  }
  if (!port.empty()) {
    if (port.size() > 5) return std::nullopt;
    for (unsigned char c : port)
      if (!std::isdigit(c)) return std::nullopt;
    if (std::stoi(std::string(port)) > 65535) return std::nullopt;
  }
  url.host = Lower(host);
  url.port = std::string(port);

  const auto fragment = text.find('#');
  if (fragment != std::string_view::npos) {
    url.fragment = std::string(text.substr(fragment + 1));
    text = text.substr(0, fragment);
  }
  const auto query = text.find('?');
  if (query != std::string_view::npos) {
    url.query = std::string(text.substr(query + 1));
    text = text.substr(0, query);
  }
  url.path = RemoveDotSegments(text);
  return url;
}

}  // namespace engine
