#pragma once
// Runs the app's own scenes in-process: a fresh data folder, the catalogs filled as the app fills
// them, an engine with the first scene open.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ZorbelApp.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Settings.h"
#include "base/DebugUtils.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/startup/LoadingScreen.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frame/startup/StartupScenes.h"

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() /
               ("zorbel-app-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    engine::Application::SetPersistentDataPath(dataDir_.string());
    engine::Application::SetEditor(false);
    OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::All);
    engine::SceneCatalog::Clear();
    engine::TemplateCatalog::Clear();
    zorbel::RegisterAppContent();
  }

  void TearDown() override {
    input_.reset();
    engine_.reset();
    OmrikVault::DebugUtils::ClearQueue();
    engine::SceneCatalog::Clear();
    engine::TemplateCatalog::Clear();
    engine::Application::SetEditor(false);
    std::filesystem::remove_all(dataDir_);
  }

  // Opens the first scene; the chain starts with the first frame.
  void Launch() {
    engine_ = std::make_unique<engine::Engine>();
    input_ = std::make_unique<engine::InputSystem>(*engine_);
    ASSERT_NE(engine_->LoadSceneNow(OmrikVault::kFirstScene), nullptr);
  }

  // Launches and steps until the main menu is up and the loading screen has gone.
  void LaunchToMainMenu() {
    Launch();
    engine_->StepSeconds(3);
    // The loading screen stays up a second after it appeared, a few frames past 3 s.
    for (int i = 0; i < 120; ++i) {
      const OmrikVault::LoadingScreen* loading = OmrikVault::LoadingScreen::Get();
      if (!loading || !loading->IsLoading()) break;
      engine_->Step();
    }
    ASSERT_NE(engine_->FindLoadedScene("07_MainMenu"), nullptr);
  }

  OmrikVault::GameContextManager& Contexts() { return *OmrikVault::GameContextManager::Get(); }

  std::filesystem::path dataDir_;
  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::InputSystem> input_;
};
