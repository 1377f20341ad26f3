#pragma once
// Facts about the running application and the device, as app code asks for them. Each can be
// set, so that tests and the command line choose the build kind, the platform and the data folder.
#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor, LinuxEditor };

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
  // The default persistent folder: $ZORBEL_DATA_DIR, else $XDG_DATA_HOME/zorbel, else
  // ~/.local/share/zorbel.
  static std::string DefaultPersistentDataPath();

  // The device's language name ("English", "French", ...), from the environment's locale.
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
