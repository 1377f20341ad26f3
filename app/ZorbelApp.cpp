#include "app/ZorbelApp.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/WallClock.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/GameWindow.h"
#include "engine/input/InputSystem.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/NotificationScheduler.h"
#include "engine/platform/RemoteConfigService.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/Screen.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "app/FrontEndAnswers.h"
#include "app/GameContexts.h"
#include "base/SettingForms.h"
#include "app/GlobalScenes.h"
#include "app/MinigameAnswers.h"
#include "app/MinigameScriptSteps.h"
#include "app/CreativeGamesScriptSteps.h"
#include "app/ActionScriptSteps.h"
#include "app/PaintingScriptSteps.h"
#include "app/PlaceholderScenes.h"
#include "app/StoryBookScriptSteps.h"
#include "app/ScriptRunner.h"
#include "app/InhabitantScriptSteps.h"
#include "app/RealmBehaviourScriptSteps.h"
#include "app/RealmScriptSteps.h"
#include "app/ScriptSteps.h"
#include "base/DebugUtils.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/StartupScenes.h"
#include "services/cloud/AddressSettings.h"
#include "services/cloud/OmrikAWSConfig.h"
#include "frontend/credits/CreditsScene.h"
#include "frontend/parents/ParentsCornerScene.h"
#include "frontend/popups/FrontEndPopups.h"
#include "minigames/MinigamePopups.h"
#include "minigames/MinigameScenes.h"
#include "realms/RealmWorld.h"
#include "storybook/StoryBookPopups.h"
#include "storybook/data/StoryBookProgressManager.h"
#include "frontend/parents/ParentsCornerSections.h"
#include "storybook/scene/StoryBookScene.h"
#include "realms/world/SceneKit.h"
#include "frame/localization/LocalizationHost.h"
#include "services/localization/LocalizationManager.h"
#include "frame/localization/LanguagePopupTemplate.h"

namespace zorbel {

void ConfigureEngineNames() {
  engine::ProductIdentity id;
  id.appName = "zorbel";
  id.dataFolderName = "zorbel";
  id.environmentPrefix = "ZORBEL_";
  id.languages = OmrikVault::LocalizationManager::LocaleLanguages();
  id.fallbackLanguage = "English";
  engine::Application::Configure(std::move(id));
}

void RegisterAppContent() {
  ConfigureEngineNames();
  OmrikVault::RegisterStartupScenes();
  RegisterGlobalScenes();
  OmrikVault::RegisterFrontEndPopupTemplates();
  OmrikVault::RegisterMinigamePopupTemplates();
  OmrikVault::RegisterStoryBookPopupTemplates();
  RegisterGameContexts();
  OmrikVault::InstallRealmLookup();
  OmrikVault::RegisterRealmScenes();
  InstallFrontEndAnswers();
  OmrikVault::RegisterMinigameScenes();
  InstallMinigameAnswers();
  // The parents' unlock-all switch opens as many chapters as the shipped books hold.
  OmrikVault::ParentsCornerUnlockStorybook::RealmBookChapters = [] {
    OmrikVault::StoryBookProgressManager* counts = OmrikVault::StoryBookProgressManager::Get();
    return counts ? counts->RealmBookNumberOfChapters : std::map<RealmID, int>{};
  };
  OmrikVault::StoryBookScene::Register();
  OmrikVault::RegisterParentsCornerScenes();
  OmrikVault::RegisterCreditsScene();
  RegisterPlaceholderScenes();
  RegisterScriptSteps();
  RegisterRealmScriptSteps();
  RegisterInhabitantScriptSteps();
  RegisterRealmBehaviourScriptSteps();
  RegisterStoryBookScriptSteps();
  RegisterMinigameScriptSteps();
  RegisterPaintingScriptSteps();
  RegisterCreativeGamesScriptSteps();
  RegisterActionScriptSteps();
  OmrikVault::RegisterLocalizationHost();
  OmrikVault::RegisterLanguagePopupTemplate();
}

namespace {

// Steps the app from its first scene for the requested time or script. The engine and every
// manager are gone when it returns, so their last saves have been made.
int RunFrames(const AppOptions& options, const std::optional<Script>& script) {
  // The window comes first: its display's rate is the engine's frame step.
  std::unique_ptr<engine::GameWindow> window;
  if (options.window) {
    engine::GameWindow::Settings ws;
    ws.width = options.screenWidth;
    ws.height = options.screenHeight;
    ws.processStart = options.processStart;
    std::string windowError;
    window = engine::GameWindow::Open(ws, windowError);
    if (!window) engine::Log::Error(windowError + "; the app runs without drawing");
    // A windowed run hands links to the desktop's opener; headless runs only record them.
    if (window) engine::UrlOpener::SetMode(engine::UrlOpener::Mode::Launch);
  }
  // The device services: made after the engine, in the persistent data folder, and gone after
  // it, so that what the scenes report while they are torn down still reaches them.
  std::optional<engine::NotificationScheduler> notificationScheduler;
  std::optional<engine::AnalyticsService> analytics;
  std::optional<engine::RemoteConfigService> remoteConfig;
  engine::Engine engine(window ? 1.0f / static_cast<float>(window->refreshRate()) : 1.0f / 60.0f);
  engine::InputSystem input(engine);
  // Unhooks the window and the quitting hook before the engine goes, however the run ends.
  struct WindowRun {
    engine::GameWindow* window = nullptr;
    int saveOnQuit = 0;
    ~WindowRun() {
      if (window) window->Detach();
      if (saveOnQuit) engine::Application::RemoveQuittingHook(saveOnQuit);
    }
  } windowRun{window.get()};
  engine::HttpClient http(engine);
  engine::WorkerPool workers(engine);
  {
    const std::string dataFolder = engine::Application::persistentDataPath();
    std::string why;
    std::shared_ptr<engine::DesktopNotifier> desktop = engine::DesktopNotifier::ConnectSessionBus(&why);
    if (!desktop->Available()) engine::Log::Info("Desktop notifications are not shown: " + why);
    notificationScheduler.emplace(dataFolder, std::move(desktop));
    if (options.notification) notificationScheduler->MarkOpenedFrom(*options.notification);
    analytics.emplace(dataFolder);
    remoteConfig.emplace(dataFolder, engine::Settings::Get("remote_config.url"));
    engine.AddPhaseHook(engine::FramePhase::Input, [&notificationScheduler] { notificationScheduler->Deliver(); });
  }
  // Ending the run sends the app to the background first, as closing it on a device does: the
  // notification queue hands its reminders to the scheduler then.
  auto toBackground = [&engine] { engine.SetApplicationPaused(true); };
  if (!window) engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
  if (window) window->Attach(engine);
  // The player's record is written when the app quits by closing its window.
  windowRun.saveOnQuit = engine::Application::AddQuittingHook([] {
    if (auto* saves = OmrikVault::UserSaveDataManager::Get()) saves->Save();
  });
  // Sound: mixed in simulated time into a silent sink, or kept for --audio-out, or played through
  // the device (AudioSystem::EnableDevice, the one call a windowed run makes too).
  engine::AudioSystem audio(engine);
  if (!options.audioOut.empty()) audio.StartCapture();
  // A window opens the sound device once its first frame is on the screen: opening a device
  // can take a tenth of a second, which would keep the window blank.
  struct DeviceAfterFirstFrame {
    engine::Engine& engine;
    int hook = 0;
    ~DeviceAfterFirstFrame() {
      if (hook) engine.RemovePhaseHook(hook);
    }
  } deviceAfterFirstFrame{engine};
  if (window) {
    deviceAfterFirstFrame.hook = engine.AddPhaseHook(engine::FramePhase::FrameEnd, [&audio, tried = false]() mutable {
      if (!tried) audio.EnableDevice();
      tried = true;
    });
  } else if (options.audio) {
    audio.EnableDevice();
  }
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
  // The runner listens to the log from the first frame, for its log expectations.
  std::optional<ScriptRunner> runner;
  if (script) runner.emplace(engine);
  engine.AddPhaseHook(engine::FramePhase::FrameEnd, [] { OmrikVault::DebugUtils::Update(); });
  if (!engine.LoadSceneNow(OmrikVault::kFirstScene)) return 1;
  // Taps, clicks and the window's mouse reach the interface through one event system that lives
  // as long as the run.
  if (!engine::EventSystem::current()) {
    engine::GameObject* events = engine::GameObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    engine::GameObject::DontDestroyOnLoad(events);
  }

  if (runner) {
    int code = runner->Run(*script);
    toBackground();
    OmrikVault::DebugUtils::Update();
    return finishAudio(code);
  }

  long long frames = window ? -1 : 600;  // a window runs until it is closed
  if (options.frames) frames = *options.frames;
  if (options.seconds) frames = static_cast<long long>(*options.seconds / engine.frameStep() + 0.5);
  for (long long i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) engine.Step();
  toBackground();
  OmrikVault::DebugUtils::Update();
  return finishAudio(0);
}

}  // namespace

int RunApp(const AppOptions& options) {
  ConfigureEngineNames();
  if (!options.clock.empty())
    if (auto at = engine::WallClock::ParseLocal(options.clock)) engine::WallClock::Set(*at);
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
  // Each check returns one line per bad key; any line stops the run before anything starts.
  for (auto check : {&OmrikVault::AWS::CheckNetworkSettings, &OmrikVault::AWS::CheckAddressSettings,
                     &OmrikVault::CheckSettingForms}) {
    if (auto problems = check(); !problems.empty()) {
      for (const auto& p : problems) std::fprintf(stderr, "zorbel: %s\n", p.c_str());
      return 1;
    }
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
