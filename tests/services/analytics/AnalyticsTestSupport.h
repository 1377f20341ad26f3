/*
 * Gives analytics tests a set of managers whose output can be read back as JSON. The constructor
 * builds the sink, the engine and the components, then points the AnalyticsHooks callbacks at the
 * fixture's own members, so a test changes the game state by assigning to them. No frame runs
 * until StartAnalytics, which leaves room to test calls made earlier. Events pass through the
 * managers to the service, and Lines reads them from its file.
 */
#pragma once
// An analytics sink in a folder of its own, the analytics manager and the events hub with every
// event manager, and a reader of the lines the sink wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AnalyticsService.h"
#include "services/analytics/AnalyticsHooks.h"
#include "services/analytics/EventsManager.h"
#include "services/analytics/OmrikAnalaticsManager.h"

namespace analyticstest {

class AnalyticsFixture : public ::testing::Test {
 protected:
  AnalyticsFixture() {
    // The process id and the test name keep runs side by side out of each other's files.
    folder = std::filesystem::path(::testing::TempDir()) /
             ("analytics-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    OmrikVault::DebugUtils::SetFilter(OmrikVault::MessageFilter::All);
    service = std::make_unique<engine::AnalyticsService>(folder.string());
    engine = std::make_unique<engine::Engine>();
    scene = &engine->CreateScene("05_GlobalManagers");
    analytics = scene->CreateObject("AnalyticsManager")->AddComponent<OmrikVault::OmrikAnalaticsManager>();
    events = scene->CreateObject("EventsManager")->AddComponent<OmrikVault::EventsManager>();
    events->CreateSubManagers();
    using Hooks = OmrikVault::AnalyticsHooks;
    // The lambdas read the members on each call, so a new realm, context or activity counts from
    // the next query on.
    Hooks::CurrentRealm = [this] { return realm; };
    Hooks::CurrentContext = [this] { return context; };
    Hooks::CurrentActivity = [this] { return activity; };
    Hooks::FirstInteractionRecorded = [this](RealmID r) { return recorded.count(r) > 0; };
    Hooks::RecordFirstInteraction = [this](RealmID r) { recorded.insert(r); };
  }
  ~AnalyticsFixture() override {
    // The hooks outlive the fixture and hold its this pointer, so they are cleared before the
    // members go.
    OmrikVault::AnalyticsHooks::CurrentRealm = nullptr;
    OmrikVault::AnalyticsHooks::CurrentContext = nullptr;
    OmrikVault::AnalyticsHooks::CurrentActivity = nullptr;
    OmrikVault::AnalyticsHooks::FirstInteractionRecorded = nullptr;
    OmrikVault::AnalyticsHooks::RecordFirstInteraction = nullptr;
    // Components go first, while the sink they write to still exists.
    engine.reset();
    service.reset();
    OmrikVault::DebugUtils::ClearQueue();
    std::filesystem::remove_all(folder);
  }

  // Runs the first frame (the manager starts its dependency check) and waits for the check.
  void StartAnalytics() {
    engine->Step();
    service->WaitForDependencyCheck();
    engine->Step();
  }

  // Reads the whole file anew on each call and throws on a line that is not valid JSON. A missing
  // file gives an empty list.
  std::vector<nlohmann::json> Lines() const {
    std::vector<nlohmann::json> lines;
    std::ifstream in(folder / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  engine::LogCapture log;
  std::filesystem::path folder;
  std::unique_ptr<engine::AnalyticsService> service;
  std::unique_ptr<engine::Engine> engine;
  engine::Scene* scene = nullptr;
  OmrikVault::OmrikAnalaticsManager* analytics = nullptr;
  OmrikVault::EventsManager* events = nullptr;
  RealmID realm = RealmID::Sabrae;
  std::optional<GameContextId> context;
  ActivityID activity = ActivityID::JigsawGame;
  std::set<RealmID> recorded;
};

}  // namespace analyticstest
