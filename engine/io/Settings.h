#pragma once
// Run settings: endpoints, bucket, region, identity pool, API keys and the file key. Read from
// the settings file shipped in data/ (safe defaults), then an optional user file, then the
// environment: a key "parent_email.api_key" is overridden by <prefix>PARENT_EMAIL_API_KEY, with
// the environment prefix the app gives the engine at start.
// Keys that the shipped file lists as secret are never logged or shown.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
 public:
  // Loads the shipped file, then the user file when given (or $<prefix>SETTINGS_FILE), then the
  // environment. Returns false and an error message when a file exists but cannot be read.
  static bool Load(const std::string& shippedFile, const std::string& userFile = {}, std::string* error = nullptr);
  // Loads the shipped file of the resource folder and the user file named by the environment.
  static bool LoadDefaults(std::string* error = nullptr);

  static std::optional<std::string> Find(std::string_view key);
  static std::string Get(std::string_view key, std::string_view fallback = {});
  static bool GetBool(std::string_view key, bool fallback = false);
  static long long GetInt(std::string_view key, long long fallback = 0);
  static void Set(std::string_view key, std::string_view value);  // tests and tools
  static bool IsSecret(std::string_view key);
  static std::string EnvironmentName(std::string_view key);
  // "key = value" lines, secrets masked.
  static std::vector<std::string> Describe();
  static void Clear();
};

}  // namespace engine
