#include "app/ZorbelApp.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Screen.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "app/GameContexts.h"
#include "app/GlobalScenes.h"
#include "app/PlaceholderScenes.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSteps.h"
#include "base/DebugUtils.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/StartupScenes.h"
#include "services/cloud/OmrikAWSConfig.h"
#include "frontend/popups/FrontEndPopups.h"
#include "minigames/MinigamePopups.h"
#include "realms/RealmWorld.h"
#include "storybook/StoryBookPopups.h"
#include "frame/localization/LocalizationHost.h"
#include "frame/localization/LanguagePopupTemplate.h"

namespace zorbel {

void RegisterAppContent() {
  OmrikVault::RegisterStartupScenes();
  RegisterGlobalScenes();
  OmrikVault::RegisterFrontEndPopupTemplates();
  OmrikVault::RegisterMinigamePopupTemplates();
  OmrikVault::RegisterStoryBookPopupTemplates();
  RegisterGameContexts();
  OmrikVault::InstallRealmLookup();
  RegisterPlaceholderScenes();
  RegisterScriptSteps();
  OmrikVault::RegisterLocalizationHost();
  OmrikVault::RegisterLanguagePopupTemplate();
}

namespace {

// Steps the app from its first scene for the requested time or script. The engine and every
// manager are gone when it returns, so their last saves have been made.
int RunFrames(const AppOptions& options, const std::optional<Script>& script) {
  engine::Engine engine;
  engine::InputSystem input(engine);
  engine::HttpClient http(engine);
  // Sound: mixed in simulated time into a silent sink, or kept for --audio-out, or played through
  // the device (AudioSystem::EnableDevice, the one call a windowed run makes too).
  engine::AudioSystem audio(engine);
  if (!options.audioOut.empty()) audio.StartCapture();
  if (options.audio) audio.EnableDevice();
  auto finishAudio = [&](int code) {
    if (options.audioOut.empty()) return code;
    std::error_code ec;
    const std::string path = std::filesystem::absolute(options.audioOut, ec).string();
    std::string error;
    if (ec || !audio.WriteCapture(path, &error)) {
      std::fprintf(stderr, "cannot write the sound to %s: %s\n", options.audioOut.c_str(), ec ? ec.message().c_str() : error.c_str());
      return code == 0 ? 1 : code;
    }
    return code;
  };
  engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
  // The runner listens to the log from the first frame, for its log expectations.
  std::optional<ScriptRunner> runner;
  if (script) runner.emplace(engine);
  engine.AddPhaseHook(engine::FramePhase::FrameEnd, [] { OmrikVault::DebugUtils::Update(); });
  if (!engine.LoadSceneNow(OmrikVault::kFirstScene)) return 1;

  if (runner) {
    int code = runner->Run(*script);
    OmrikVault::DebugUtils::Update();
    return finishAudio(code);
  }

  long long frames = 600;
  if (options.frames) frames = *options.frames;
  if (options.seconds) frames = static_cast<long long>(*options.seconds * 60.0 + 0.5);
  for (long long i = 0; i < frames && !engine.quitRequested(); ++i) engine.Step();
  OmrikVault::DebugUtils::Update();
  return finishAudio(0);
}

}  // namespace

int RunApp(const AppOptions& options) {
  engine::Log::EnableConsole(options.quiet ? engine::LogLevel::Warning : engine::LogLevel::Info);
  engine::Application::SetPersistentDataPath(options.dataDir.empty() ? engine::Application::DefaultPersistentDataPath()
                                                                     : options.dataDir);
  if (!options.buildKind.empty()) engine::Application::SetDevelopmentBuild(options.buildKind == "development");
  const std::string dataFolder = engine::Application::persistentDataPath();
  if (auto r = engine::EnsureDirectory(dataFolder); !r) {
    engine::Log::Error(r.error);
    return 1;
  }
  // One instance per data folder: a second one would lose the first one's saves or its own.
  std::string lockError;
  bool heldElsewhere = false;
  std::optional<engine::FolderLock> lock = engine::FolderLock::TryAcquire(dataFolder, &lockError, &heldElsewhere);
  if (!lock) {
    if (heldElsewhere) {
      std::fprintf(stderr, "zorbel: the data folder %s is in use by another instance of zorbel\n", dataFolder.c_str());
      return kExitDataFolderInUse;
    }
    std::fprintf(stderr, "zorbel: %s\n", lockError.c_str());
    return 1;
  }
  if (!engine::DirectoryExists(engine::Resources::root())) {
    std::fprintf(stderr, "zorbel: the resources folder %s does not exist (set by ZORBEL_RESOURCES_DIR or the build)\n",
                 engine::Resources::root().c_str());
    return 1;
  }
  std::string settingsError;
  if (!engine::Settings::Load(engine::Resources::root() + "/settings.json", options.settingsFile, &settingsError)) {
    std::fprintf(stderr, "zorbel: %s\n", settingsError.c_str());
    return 1;
  }
  if (auto problems = OmrikVault::AWS::CheckNetworkSettings(); !problems.empty()) {
    for (const auto& p : problems) std::fprintf(stderr, "zorbel: %s\n", p.c_str());
    return 1;
  }

  try {
    OmrikVault::DebugUtils::Initialise();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Debug configuration not applied: ") + e.what());
  }

  RegisterAppContent();
  std::optional<Script> script;
  if (!options.scriptFile.empty()) {
    auto text = engine::ReadWholeFile(options.scriptFile);
    std::string error = "cannot read " + options.scriptFile;
    if (text) script = ParseScript(options.scriptFile, *text, &error);
    if (!script) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }
  }
  OmrikVault::UserSaveDataManager::ResetProcessSaveStats();
  const int code = RunFrames(options, script);
  const OmrikVault::UserSaveRunStats saves = OmrikVault::UserSaveDataManager::ProcessSaveStats();
  if (saves.failed > 0 && saves.succeeded == 0) {
    std::fprintf(stderr, "zorbel: every save of this run failed (%d attempts); the player's progress was not written\n",
                 saves.failed);
    if (code == 0) return kExitSavesFailed;
  }
  return code;
}

}  // namespace zorbel
