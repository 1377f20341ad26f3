#pragma once
// Facts about the running application and the device, as app code asks for them. Each can be
// set, so that tests and the command line choose the build kind, the platform and the data folder.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor, LinuxEditor };

// A language the app offers, by the locale prefix that selects it ("fr", "zh_TW").
struct LocaleLanguage {
  std::string localePrefix;
  std::string language;
};

// What the app tells the engine about itself at start, so that the engine names no product:
// the data folder's name, the prefix of its environment variables, the languages it offers.
struct ProductIdentity {
  std::string appName = "app";             // as the desktop shows it (notifications)
  std::string dataFolderName = "app";      // under $XDG_DATA_HOME, else ~/.local/share
  std::string environmentPrefix = "APP_";  // DATA_DIR, SETTINGS_FILE, RESOURCES_DIR, setting keys
  // The languages the app offers; the longest prefix matching the locale wins ("zh_TW" before
  // "zh"). Empty: the engine's table of common languages, named in English ("French",
  // "ChineseTraditional").
  std::vector<LocaleLanguage> languages;
  std::string fallbackLanguage = "English";  // for a locale no entry matches
};

class Application {
 public:
  static bool isEditor();
  static void SetEditor(bool editor);
  // Development builds write plain files; release builds hash folder names and encrypt files.
  static bool isDevelopmentBuild();
  static void SetDevelopmentBuild(bool development);
  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool isMobilePlatform();

  // Device memory in megabytes (read from the system unless overridden).
  static int systemMemorySize();
  static void SetSystemMemorySize(int megabytes);  // 0: read from the system

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static int vSyncCount();
  static void SetVSyncCount(int count);

  // The folder for the app's own files (save, logs, screenshots).
  static const std::string& persistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // The default persistent folder: $<prefix>DATA_DIR, else $XDG_DATA_HOME/<folder>, else
  // ~/.local/share/<folder>, with the names of the product identity.
  static std::string DefaultPersistentDataPath();

  // The product's names, set once at start by the app (tests may leave the neutral defaults).
  static void Configure(ProductIdentity identity);
  static const ProductIdentity& identity();
  // "DATA_DIR" -> "<prefix>DATA_DIR", and its value (null when unset).
  static std::string EnvironmentName(std::string_view name);
  static const char* Environment(std::string_view name);

  // The device's language name ("English", "French", ...), from the environment's locale and
  // the identity's language list.
  static std::string systemLanguage();
  static void SetSystemLanguage(std::string language);  // empty: from the environment

  static void Quit();

  // Work that must happen before the app goes (the window closed, Quit() in a windowed run):
  // hooks run once, in the order added, when RunQuittingHooks() is called; a hook that throws is
  // logged and the others still run.
  static int AddQuittingHook(std::function<void()> hook);
  static void RemoveQuittingHook(int id);
  static void RunQuittingHooks();
};

}  // namespace engine
