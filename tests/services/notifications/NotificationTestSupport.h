#pragma once
// A data folder of its own, an injected wall clock and the device scheduler in that folder, for
// the notification tests. A "restart" drops the scheduler and the scene and makes them anew on
// the same folder, as the next launch of the app would.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/DebugUtils.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/NotificationScheduler.h"

namespace notiftest {

// 2026-12-29 18:00:00 UTC, the local time too (offset 0).
inline engine::SystemTime SixPm() {
  using namespace std::chrono;
  return sys_days(year(2026) / 12 / 29) + hours(18);
}

class NotificationFixture : public ::testing::Test {
 protected:
  NotificationFixture() {
    folder = std::filesystem::path(::testing::TempDir()) /
             ("notifications-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    savedDataPath = engine::Application::persistentDataPath();
    engine::Application::SetPersistentDataPath(folder.string());
    clock = std::make_shared<engine::ManualClock>(SixPm());
    engine::Clock::SetCurrent(clock);
    OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::All);
    Launch();
  }
  ~NotificationFixture() override {
    engine.reset();
    scheduler.reset();
    engine::Clock::SetCurrent(nullptr);
    engine::Application::SetPersistentDataPath(savedDataPath);
    OmrikVault::DebugUtils::ClearQueue();
    std::filesystem::remove_all(folder);
  }

  // A new launch on the same folder: the scheduler reads its file, the scene is empty.
  void Launch() {
    engine.reset();
    scheduler.reset();
    scheduler = std::make_unique<engine::NotificationScheduler>(folder.string());
    engine = std::make_unique<engine::Engine>();
    scene = &engine->CreateScene("05_GlobalManagers");
  }

  std::string File(std::string_view name) const { return (folder / std::string(name)).string(); }
  void WriteFile(std::string_view name, const std::string& bytes) const {
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string ReadFile(std::string_view name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }
  // Whether a file kept aside under that name (with some suffix) exists.
  bool KeptAside(std::string_view name) const {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string file = entry.path().filename().string();
      if (file != name && file.rfind(std::string(name), 0) == 0) return true;
    }
    return false;
  }

  engine::LogCapture log;
  std::filesystem::path folder;
  std::string savedDataPath;
  std::shared_ptr<engine::ManualClock> clock;
  std::unique_ptr<engine::NotificationScheduler> scheduler;
  std::unique_ptr<engine::Engine> engine;
  engine::Scene* scene = nullptr;
};

}  // namespace notiftest
