#pragma once
// The key-value preference store: ints, floats and strings by key, kept in one file of the
// persistent data folder and written atomically on Save.
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the store to its file; false (and an error line) when that fails.
  static bool Save();
  // Forgets what is in memory so the next access reads the file of the current data folder.
  static void Reload();
  static std::string FilePath();
};

}  // namespace engine
