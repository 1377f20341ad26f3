/*
 * Checks loaded settings against a table that pairs each key with a predicate and a description of
 * the expected form. CheckSettingForms looks up each key, runs the predicate on the text found and
 * gathers a message for each misfit. The predicates only judge the text; nothing is converted or
 * stored.
 */
#include "base/SettingForms.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/io/Settings.h"

namespace OmrikVault {
namespace {

// Exact, lower-case spellings only: "True" and an empty value are both refused.
bool IsBoolean(std::string_view v) {
  return v == "true" || v == "false" || v == "1" || v == "0" || v == "yes" || v == "no";
}

bool IsHexKey(std::string_view v) {
  return v.size() == 16 && std::all_of(v.begin(), v.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
         });
}

// An empty value passes, because all_of holds for an empty range.
bool IsSheetId(std::string_view v) {
  return v.size() <= 200 && std::all_of(v.begin(), v.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
         });
}

// Goes into a request header: a space or a line break there would change the request.
bool IsApiKey(std::string_view v) {
  // Bytes of 0x80 and above fail whether char is signed or not: as negatives they fall below the
  // space, otherwise they exceed 0x7F.
  return v.size() <= 512 && std::all_of(v.begin(), v.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// The bounds are captured by value, since the returned function outlives this call.
std::function<bool(std::string_view)> WholeNumberIn(long long low, long long high) {
  return [low, high](std::string_view v) {
    long long n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Parsing must consume the whole text, so "80x" fails, as do a leading space or plus sign. For
    // 1 to 65535, "8080" fits while "70000" parses but lies out of range.
    return !v.empty() && ec == std::errc() && end == v.data() + v.size() && n >= low && n <= high;
  };
}

struct Form {
  std::string_view key;
  std::function<bool(std::string_view)> fits;
  std::string_view description;
};

}  // namespace

std::vector<std::string> CheckSettingForms() {
  // The description completes the sentence "setting ... must be ...", so it has to read on from
  // there and agree with its predicate.
  const Form forms[] = {
      {"app.is_prod", IsBoolean, "true or false"},
      {"net.loopback_counts_as_network", IsBoolean, "true or false"},
      {"save_file_key", IsHexKey, "16 hexadecimal digits"},
      {"localization.spread_sheet_id", IsSheetId, "letters, digits, - and _ (at most 200)"},
      {"parent_email.api_key", IsApiKey, "printable ASCII without spaces (at most 512 characters)"},
      {"net.ping_tcp_port", WholeNumberIn(1, 65535), "a whole number from 1 to 65535"},
      {"cloud.timeout_seconds", WholeNumberIn(1, 3600), "a whole number of seconds from 1 to 3600"},
  };
  std::vector<std::string> problems;
  for (const Form& form : forms) {
    const std::optional<std::string> value = engine::Settings::Find(form.key);
    // Carries on after a misfit, so one run reports all the wrong settings in table order.
    if (value && !form.fits(*value))
      problems.push_back("setting " + std::string(form.key) + " must be " + std::string(form.description));
  }
  return problems;
}

}  // namespace OmrikVault
