#pragma once
// Which addresses the app may reach, judged by their parsed parts (engine/net/Url), never
// by their text: "http://127.0.0.1@example.org/" names the host example.org, and
// "http://127.0.0.1.example.org/" is not a loopback address.
//
// - Reached: https to any host, or http only when the parsed host is a loopback address
//   (127.0.0.0/8, ::1, localhost). Requests, redirects and the service address settings follow
//   this rule.
// - Shown: https only, for the links the app opens in the browser and the social pages.
// Neither admits user information (a name or password before the host), blanks or control
// characters, or a scheme other than http and https.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class AddressRule {
  Reached,  // https, or http to loopback
  Shown,    // https only
};

// Nothing when the address passes the rule, else why not (without repeating the address, which
// may carry a key in its query).
std::optional<std::string> CheckAddress(std::string_view url, AddressRule rule);

// Nothing when `path` names a readable PEM file holding at least one certificate (what the
// setting net.ca_file must name), else why not.
std::optional<std::string> CheckCaFile(const std::string& path);

// Whether a host, as the URL parser gives it ("127.0.0.1", "[::1]", "localhost"), is loopback.
bool IsLoopbackHost(std::string_view host);

}  // namespace engine
