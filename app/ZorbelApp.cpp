#include "app/ZorbelApp.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/Screen.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "app/GlobalScenes.h"
#include "app/PlaceholderScenes.h"
#include "app/ScriptRunner.h"
#include "app/ScriptSteps.h"
#include "base/DebugUtils.h"
#include "frame/startup/StartupScenes.h"
#include "services/cloud/OmrikAWSConfig.h"

namespace zorbel {

void RegisterAppContent() {
  OmrikVault::RegisterStartupScenes();
  RegisterGlobalScenes();
  RegisterPlaceholderScenes();
  RegisterScriptSteps();
}

int RunApp(const AppOptions& options) {
  engine::Log::EnableConsole(options.quiet ? engine::LogLevel::Warning : engine::LogLevel::Info);
  engine::Application::SetPersistentDataPath(options.dataDir.empty() ? engine::Application::DefaultPersistentDataPath()
                                                                     : options.dataDir);
  if (!options.buildKind.empty()) engine::Application::SetDevelopmentBuild(options.buildKind == "development");
  if (auto r = engine::EnsureDirectory(engine::Application::persistentDataPath()); !r) {
    engine::Log::Error(r.error);
    return 1;
  }
  std::string settingsError;
  if (!engine::Settings::Load(engine::Resources::root() + "/settings.json", options.settingsFile, &settingsError)) {
    engine::Log::Error(settingsError);
    return 1;
  }

  if (auto problems = OmrikVault::AWS::CheckNetworkSettings(); !problems.empty()) {
    for (const auto& p : problems) engine::Log::Error(p);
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
  engine::Engine engine;
  engine::InputSystem input(engine);
  engine::HttpClient http(engine);
  engine::Screen::SetResolution(options.screenWidth, options.screenHeight);
  // The runner listens to the log from the first frame, for its log expectations.
  std::optional<ScriptRunner> runner;
  if (script) runner.emplace(engine);
  engine.AddPhaseHook(engine::FramePhase::FrameEnd, [] { OmrikVault::DebugUtils::Update(); });
  if (!engine.LoadSceneNow(OmrikVault::kFirstScene)) return 1;

  if (runner) {
    int code = runner->Run(*script);
    OmrikVault::DebugUtils::Update();
    return code;
  }

  long long frames = 600;
  if (options.frames) frames = *options.frames;
  if (options.seconds) frames = static_cast<long long>(*options.seconds * 60.0 + 0.5);
  for (long long i = 0; i < frames && !engine.quitRequested(); ++i) engine.Step();
  OmrikVault::DebugUtils::Update();
  return 0;
}

}  // namespace zorbel
