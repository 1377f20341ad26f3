/*
 * Runs save tests against a throwaway folder while the engine's process-wide settings are swapped
 * out. The base fixture notes the data path, build kind and key before a test can change them and
 * puts them back afterwards; the clock returns to the system one and the language to an empty
 * string. The derived fixture owns an engine that holds the save manager, and a new launch first
 * ends the previous run, so that run's last save happens before the next load. References to a
 * manager or its record therefore end with the next Launch or Quit.
 */
#pragma once
// A persistent data folder of the test's own, the build kind chosen per test, a fixed clock and
// the file key restored afterwards; and a way to run the save manager as the app does, launch
// after launch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "base/DebugUtils.h"
#include "frame/save/FilePaths.h"
#include "frame/save/Serialization.h"
#include "frame/save/UserSaveDataManager.h"

namespace savetest {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file and creates its parent folders. The length comes from the view, so NUL
// bytes in the data are written too.
inline void WriteFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// 2024-03-05 13:23:11 UTC, one hour ahead locally.
inline engine::SystemTime FixedNow() {
  using namespace std::chrono;
  return sys_days{year{2024} / March / 5} + hours{13} + minutes{23} + seconds{11};
}

class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and both test names keep test processes that run side by side out of each
    // other's folders.
    root_ = fs::temp_directory_path() /
            ("zorbel-save-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    // The old path and build kind have to be read before the setters below replace them.
    previousDataPath_ = engine::Application::persistentDataPath();
    previousDevelopment_ = engine::Application::isDevelopmentBuild();
    previousKey_ = engine::Settings::Find(OmrikVault::SerializationBase::ENCRYPTION_KEY_SETTING);
    engine::Application::SetPersistentDataPath(root_.string());
    engine::Application::SetDevelopmentBuild(true);
    engine::Application::SetSystemLanguage("French");
    OmrikVault::Serialization::HaveRemovedLegacyVersionFolders = false;
    OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::All);
    clock_ = std::make_shared<engine::ManualClock>(FixedNow(), std::chrono::minutes(60));
    engine::Clock::SetCurrent(clock_);
  }

  void TearDown() override {
    engine::Clock::SetCurrent(engine::Clock::System());
    engine::Application::SetPersistentDataPath(previousDataPath_);
    engine::Application::SetDevelopmentBuild(previousDevelopment_);
    engine::Application::SetSystemLanguage("");
    if (previousKey_) engine::Settings::Set(OmrikVault::SerializationBase::ENCRYPTION_KEY_SETTING, *previousKey_);
    OmrikVault::Serialization::HaveRemovedLegacyVersionFolders = false;
    OmrikVault::DebugUtils::ClearQueue();
    std::error_code ignored;
    // The error_code overload doesn't throw, so a failed clean-up doesn't fail the test.
    fs::remove_all(root_, ignored);
  }

  void UseRelease(bool release) { engine::Application::SetDevelopmentBuild(!release); }

  fs::path VersionFolder() const { return root_ / OmrikVault::FilePaths::GetVersionFolder(); }
  fs::path SaveFile() const { return VersionFolder() / "UserSaveData" / "UserSaveData.xml"; }
  fs::path UnreadableCopy() const { return SaveFile().string() + ".unreadable"; }

  fs::path root_;
  std::shared_ptr<engine::ManualClock> clock_;
  engine::LogCapture log_;

 private:
  std::string previousDataPath_;
  bool previousDevelopment_ = true;
  std::optional<std::string> previousKey_;
};

// Each Launch is one run of the app: a fresh engine with the manager in the global scene,
// initialised as start-up does; Quit ends the run (the manager saves as it is destroyed).
class SaveManagerTest : public SaveFolderTest {
 protected:
  void TearDown() override {
    // The manager saves as it is destroyed, so it has to go while the data path still points at
    // the test's folder; after the base TearDown that path is the previous one again.
    Quit();
    SaveFolderTest::TearDown();
  }

  OmrikVault::UserSaveDataManager& Launch() {
    Quit();
    OmrikVault::Serialization::HaveRemovedLegacyVersionFolders = false;
    engine_ = std::make_unique<engine::Engine>();
    engine::Scene& scene = engine_->CreateScene("05_GlobalManagers");
    manager_ = scene.CreateObject("UserSaveDataManager")->AddComponent<OmrikVault::UserSaveDataManager>();
    manager_->Initialize();
    return *manager_;
  }

  void Quit() {
    // The engine owns the manager, so the pointer is dead once the engine is reset. With no engine
    // running this changes nothing, which lets Launch and TearDown call it at any point.
    engine_.reset();
    manager_ = nullptr;
  }

  std::unique_ptr<engine::Engine> engine_;
  OmrikVault::UserSaveDataManager* manager_ = nullptr;
};

}  // namespace savetest
