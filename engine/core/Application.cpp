/*
 * Keeps the facts about the running app in one process-wide state, created at first use, that the
 * static methods read and write. Values the app has not set are worked out from the environment
 * and /proc/meminfo, and the product identity supplies the folder name, the variable prefix and
 * the language table. Configure therefore has to come before the first call that depends on those
 * names. A second static list holds the quitting hooks, which RunQuittingHooks empties and runs.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct AppState {
  bool editor = false;
  bool development = ENGINE_DEVELOPMENT_BUILD_DEFAULT;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  int memoryOverride = 0;
  int targetFrameRate = -1;
  int vSyncCount = 1;
  std::string dataPath;
  std::string language;
  ProductIdentity identity;
};

AppState& State() {
  static AppState s;
  return s;
}

// Reads one key and number per line and drops the rest of it, such as the unit. "MemTotal:
// 16384000 kB" gives 16384000 / 1024 = 16000 megabytes. If the file can't be opened or a line
// doesn't fit that shape before the key is found, 4096 is returned.
int ReadSystemMemory() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kb = 0;
  while (in >> key >> kb) {
    if (key == "MemTotal:") return static_cast<int>(kb / 1024);
    in.ignore(256, '\n');
  }
  return 4096;
}

std::string LanguageFromLocale(std::string locale) {
  // "fr_FR.UTF-8" -> "fr"; "zh-Hant" is read as "zh_Hant".
  for (char& c : locale)
    if (c == '-') c = '_';
  static const std::vector<LocaleLanguage> kCommon = {
      {"en", "English"},    {"fr", "French"},    {"de", "German"},     {"it", "Italian"},
      {"es", "Spanish"},    {"pt", "Portuguese"}, {"ru", "Russian"},   {"nl", "Dutch"},
      {"ja", "Japanese"},   {"ko", "Korean"},    {"sv", "Swedish"},    {"da", "Danish"},
      {"nb", "Norwegian"},  {"fi", "Finnish"},   {"pl", "Polish"},     {"cs", "Czech"},
      {"hu", "Hungarian"},  {"el", "Greek"},     {"tr", "Turkish"},    {"ar", "Arabic"},
      {"he", "Hebrew"},     {"hi", "Hindi"},     {"zh", "ChineseSimplified"},
      {"zh_TW", "ChineseTraditional"}, {"zh_HK", "ChineseTraditional"}, {"zh_MO", "ChineseTraditional"},
      {"zh_Hant", "ChineseTraditional"}};
  const ProductIdentity& id = State().identity;
  // A list from the identity replaces the common table as a whole; the two are not merged.
  const auto& table = id.languages.empty() ? kCommon : id.languages;
  const LocaleLanguage* best = nullptr;
  // The whole table is searched, so its order matters only between equal prefixes, where the first
  // stays. "zh_TW.UTF-8" matches "zh" and then the longer "zh_TW", which gives
  // "ChineseTraditional".
  for (const auto& entry : table)
    if (!entry.localePrefix.empty() && locale.starts_with(entry.localePrefix) &&
        (!best || entry.localePrefix.size() > best->localePrefix.size()))
      best = &entry;
  return best ? best->language : id.fallbackLanguage;
}

}  // namespace

bool Application::isEditor() { return State().editor; }
void Application::SetEditor(bool editor) { State().editor = editor; }
bool Application::isDevelopmentBuild() { return State().development; }
void Application::SetDevelopmentBuild(bool development) { State().development = development; }
RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
bool Application::isMobilePlatform() {
  auto p = State().platform;
  return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

int Application::systemMemorySize() {
  // Zero or a negative override falls through to the system's figure, which is read once and then
  // kept for the process.
  if (State().memoryOverride > 0) return State().memoryOverride;
  static int system = ReadSystemMemory();
  return system;
}
void Application::SetSystemMemorySize(int megabytes) { State().memoryOverride = megabytes; }

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::vSyncCount() { return State().vSyncCount; }
void Application::SetVSyncCount(int count) { State().vSyncCount = count; }

const std::string& Application::persistentDataPath() {
  auto& s = State();
  // The default is worked out at the first request and then kept, so later changes to the identity
  // or the environment don't move the folder. Setting an empty path makes the next call work it
  // out again.
  if (s.dataPath.empty()) s.dataPath = DefaultPersistentDataPath();
  return s.dataPath;
}
void Application::SetPersistentDataPath(std::string path) { State().dataPath = std::move(path); }

std::string Application::DefaultPersistentDataPath() {
  const std::string& folder = State().identity.dataFolderName;
  // This folder is taken as it stands, while the two below get the identity's folder name
  // appended. A variable that is set but empty counts as unset.
  if (const char* dir = Environment("DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + folder;
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/" + folder;
}

void Application::Configure(ProductIdentity identity) { State().identity = std::move(identity); }
const ProductIdentity& Application::identity() { return State().identity; }

std::string Application::EnvironmentName(std::string_view name) {
  return State().identity.environmentPrefix + std::string(name);
}

const char* Application::Environment(std::string_view name) { return std::getenv(EnvironmentName(name).c_str()); }

std::string Application::systemLanguage() {
  if (!State().language.empty()) return State().language;
  // The first variable that names a real locale decides. "C" and "POSIX" name no language, so with
  // LC_ALL=C and LANG=fr_FR.UTF-8 the search goes on to LANG.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX") return LanguageFromLocale(v);
  }
  return "English";
}
void Application::SetSystemLanguage(std::string language) { State().language = std::move(language); }

void Application::Quit() {
  if (Engine* e = Engine::Current()) e->RequestQuit();
}

namespace {
struct QuittingHooks {
  std::vector<std::pair<int, std::function<void()>>> hooks;
  int nextId = 1;
};
QuittingHooks& Quitting() {
  static QuittingHooks q;
  return q;
}
}  // namespace

int Application::AddQuittingHook(std::function<void()> hook) {
  QuittingHooks& q = Quitting();
  // Ids count up from 1, and removing a hook doesn't free its id for another.
  q.hooks.emplace_back(q.nextId, std::move(hook));
  return q.nextId++;
}

void Application::RemoveQuittingHook(int id) {
  auto& hooks = Quitting().hooks;
  for (auto it = hooks.begin(); it != hooks.end(); ++it)
    if (it->first == id) {
      hooks.erase(it);
      return;
    }
}

void Application::RunQuittingHooks() {
  // Taken out first, so that each runs once even when a hook quits again.
  auto hooks = std::move(Quitting().hooks);
  // A moved-from vector is valid but its contents are unspecified, so it is emptied explicitly. A
  // hook added while the others run lands in this list and waits for another call.
  Quitting().hooks.clear();
  for (auto& [id, hook] : hooks) {
    try {
      if (hook) hook();
    } catch (const std::exception& e) {
      Log::Error(std::string("A quitting hook failed: ") + e.what());
    }
  }
}

}  // namespace engine
