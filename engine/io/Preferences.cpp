/*
 * Keeps one JSON object in memory and serves typed reads and edits on it. Access goes through
 * Values(), which loads the file on first use and again when the file path has changed since.
 * Edits stay in memory until Save writes the whole object, so a Reload or a path change before
 * that drops them.
 */
#include "engine/io/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

struct Store {
  bool loaded = false;
  std::string path;
  nlohmann::json values = nlohmann::json::object();
};

Store& TheStore() {
  static Store store;
  return store;
}

nlohmann::json& Values() {
  Store& s = TheStore();
  std::string path = Preferences::FilePath();
  // Comparing the path on each access makes a changed data folder switch the store to that
  // folder's file.
  if (s.loaded && s.path == path) return s.values;
  s.loaded = true;
  s.path = path;
  s.values = nlohmann::json::object();
  if (auto text = ReadWholeFile(path)) {
    auto parsed = ParseJsonLimited(*text);
    if (parsed && parsed->is_object()) {
      s.values = std::move(*parsed);
    } else {
      // Without the move, the next Save would write over the content that could not be parsed.
      auto aside = MoveAside(path, ".unreadable");
      Log::Warning("Preferences file could not be read; kept as " + aside.value_or(path) + " and started empty");
    }
  }
  return s.values;
}

template <class T>
T Get(std::string_view key, T fallback) {
  auto& v = Values();
  auto it = v.find(std::string(key));
  if (it == v.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->template get<std::string>() : fallback;
  } else {
    // Numbers convert between kinds: a stored 2.7 read as int gives 2, while the string "2" gives
    // the fallback.
    return it->is_number() ? it->template get<T>() : fallback;
  }
}

}  // namespace

std::string Preferences::FilePath() { return Application::persistentDataPath() + "/preferences.json"; }

int Preferences::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, std::string(fallback));
}
void Preferences::SetInt(std::string_view key, int value) { Values()[std::string(key)] = value; }
void Preferences::SetFloat(std::string_view key, float value) { Values()[std::string(key)] = value; }
void Preferences::SetString(std::string_view key, std::string_view value) {
  Values()[std::string(key)] = std::string(value);
}
bool Preferences::HasKey(std::string_view key) { return Values().contains(std::string(key)); }
void Preferences::DeleteKey(std::string_view key) { Values().erase(std::string(key)); }
void Preferences::DeleteAll() { Values() = nlohmann::json::object(); }

bool Preferences::Save() {
  // With the replace handler, bytes that are not valid UTF-8 become U+FFFD; the default handler
  // would throw out of dump.
  auto r = WriteFileAtomic(FilePath(), Values().dump(2, ' ', false, nlohmann::json::error_handler_t::replace));
  if (!r) Log::Error("Preferences not saved: " + r.error);
  return r.ok;
}

void Preferences::Reload() { TheStore().loaded = false; }

}  // namespace engine
