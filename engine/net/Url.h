#pragma once
// The parts of an absolute address, "scheme://[user@]host[:port][/path][?query][#fragment]",
// parsed by our own reader so that checking an address needs no network library: libcurl is
// loaded only when a transfer starts.
//
// The reader is strict where a lax one would let two readers disagree on the host: the host
// is a bracketed IPv6 address or letters, digits, '-', '.' and '_' only (no percent escapes),
// the port is decimal and at most 65535, and an address without "//" after its scheme has no
// host. Blanks and control characters are refused anywhere.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
  std::string scheme;    // lower case
  bool hasUserInfo = false;  // a name or password before the host
  std::string host;      // lower case; IPv6 in brackets, "[::1]"
  std::string port;      // as written, empty when the address names none
  std::string path;      // "." and ".." segments removed; empty when the address has none
  std::optional<std::string> query;     // after '?', without it
  std::optional<std::string> fragment;  // after '#', without it

  // The port named, else the scheme's own (443 for https, 80 for http, 0 for others).
  int PortOrDefault() const;
};

// The parts of `text`, or nothing when it is not an absolute address with an authority.
std::optional<Url> ParseUrl(std::string_view text);

// A path with its "." and ".." segments removed, as a request sends it.
std::string RemoveDotSegments(std::string_view path);

}  // namespace engine
