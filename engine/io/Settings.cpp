/*
 * Merges the shipped file, an optional user file and the environment into one shared map of text
 * values, later sources winning. Load clears and rebuilds that map, and lookups trigger it with
 * the defaults when nothing is loaded yet. The typed getters parse the text from Find on each
 * call, so a value has no fixed type.
 */
#include "engine/io/Settings.h"

#include "engine/core/Application.h"

#include <cctype>
#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

namespace engine {
namespace {

struct SettingsState {
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> secrets;
  bool loaded = false;
};

SettingsState& State() {
  static SettingsState s;
  return s;
}

// Strings lose their quotes and other values keep their JSON spelling: 30 becomes "30" and null
// becomes "null".
std::string ToText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  return v.dump();
}

// A file that is named but missing is an error too: a typing error in a path must not run the
// app on other settings than the ones asked for.
bool MergeFile(const std::string& path, bool secretsAllowed, std::string* error) {
  FileRead read = ReadFile(path);
  if (!read) {
    if (error)
      *error = read.status == FileRead::Status::Missing ? "settings file " + path + " does not exist"
                                                         : "settings file " + path + ": " + read.error;
    return false;
  }
  std::string problem;
  auto doc = ParseJsonLimited(read.bytes, &problem);
  if (!doc) {
    if (error) *error = "settings file " + path + ": " + problem;
    return false;
  }
  if (!doc->is_object()) {
    if (error) *error = "settings file " + path + " is not a JSON object";
    return false;
  }
  auto& s = State();
  // Merging goes key by key, so a user file replaces just the values it names. A file without a
  // "values" object still counts as read.
  if (auto it = doc->find("values"); it != doc->end() && it->is_object())
    for (auto& [k, v] : it->items()) s.values[k] = ToText(v);
  // Load passes true for the shipped file alone, so a user file cannot alter which keys are
  // masked.
  if (secretsAllowed)
    if (auto it = doc->find("secret_keys"); it != doc->end() && it->is_array())
      for (auto& k : *it)
        if (k.is_string()) s.secrets.insert(k.get<std::string>());
  return true;
}

void ApplyEnvironment() {
  auto& s = State();
  // Visits the keys already in the map; Find looks up the others when asked.
  for (auto& [key, value] : s.values)
    if (const char* env = std::getenv(Settings::EnvironmentName(key).c_str())) value = env;
}

}  // namespace

std::string Settings::EnvironmentName(std::string_view key) {
  std::string out = Application::identity().environmentPrefix;
  // With the prefix APP_, "net.max-tries" becomes APP_NET_MAX_TRIES. Keys that differ only in
  // punctuation, such as "a.b" and "a_b", share one name.
  for (char c : key) out += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
  return out;
}

bool Settings::Load(const std::string& shippedFile, const std::string& userFile, std::string* error) {
  Clear();
  bool ok = MergeFile(shippedFile, true, error);
  std::string user = userFile;
  if (user.empty())
    if (const char* env = Application::Environment("SETTINGS_FILE")) user = env;
  // MergeFile stands before ok so that the user file is merged even when the shipped one failed;
  // the other order would skip it.
  if (!user.empty()) ok = MergeFile(user, false, error) && ok;
  ApplyEnvironment();
  // Set after a failure too, so lookups work with what was merged instead of loading again each
  // time.
  State().loaded = true;
  return ok;
}

bool Settings::LoadDefaults(std::string* error) { return Load(Resources::root() + "/settings.json", {}, error); }

std::optional<std::string> Settings::Find(std::string_view key) {
  auto& s = State();
  if (!s.loaded) LoadDefaults();
  auto it = s.values.find(key);
  if (it != s.values.end()) return it->second;
  // A key the files do not name can still come from the environment.
  if (const char* env = std::getenv(EnvironmentName(key).c_str())) return std::string(env);
  return std::nullopt;
}

std::string Settings::Get(std::string_view key, std::string_view fallback) {
  auto v = Find(key);
  return v ? *v : std::string(fallback);
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  auto v = Find(key);
  if (!v) return fallback;
  // The match is exact and case-sensitive: "TRUE" gives the fallback.
  if (*v == "true" || *v == "1" || *v == "yes") return true;
  if (*v == "false" || *v == "0" || *v == "no") return false;
  return fallback;
}

long long Settings::GetInt(std::string_view key, long long fallback) {
  auto v = Find(key);
  if (!v) return fallback;
  try {
    std::size_t used = 0;
    long long n = std::stoll(*v, &used);
    // stoll stops at the first character that is not part of the number: "12px" uses 2 of 4
    // characters and gives the fallback. Text without a number, or out of range, throws and ends
    // there too.
    return used == v->size() ? n : fallback;
  } catch (...) {
    return fallback;
  }
}

void Settings::Set(std::string_view key, std::string_view value) {
  auto& s = State();
  // Loading must come first: a later lookup would otherwise load the defaults and clear the value
  // just set.
  if (!s.loaded) LoadDefaults();
  s.values[std::string(key)] = std::string(value);
}

bool Settings::IsSecret(std::string_view key) {
  auto& s = State();
  if (!s.loaded) LoadDefaults();
  return s.secrets.count(key) > 0;
}

std::vector<std::string> Settings::Describe() {
  auto& s = State();
  if (!s.loaded) LoadDefaults();
  std::vector<std::string> out;
  for (auto& [k, v] : s.values) out.push_back(k + " = " + (s.secrets.count(k) ? std::string("(secret)") : v));
  return out;
}

void Settings::Clear() {
  auto& s = State();
  s.values.clear();
  s.secrets.clear();
  s.loaded = false;
}

}  // namespace engine
