/*
 * Checks the analytics log by writing events through a service and reading its files back as JSON.
 * Each test has a folder of its own, where analytics.jsonl takes one line per event,
 * analytics.1.jsonl receives the rotated lines and analytics.session holds the launch counter. The
 * files are read while the service is still alive, so a line has to be in the file by the time the
 * logging call returns. A new launch is played by building another service on the same folder.
 */
#include "engine/platform/AnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"

namespace fs = std::filesystem;
using engine::AnalyticsParameter;
using engine::AnalyticsService;

namespace {

// A missing file gives an empty list. A line that is not whole JSON makes parse throw and so fails
// the test, which is how a split line would be noticed.
std::vector<nlohmann::json> Lines(const fs::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

class AnalyticsServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) /
             ("analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A folder left by an earlier run would bring its session counter and lines along, and the
    // tests expect to start at session 1.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  fs::path folder;
};

TEST_F(AnalyticsServiceTest, EachEventAndScreenIsOneLineInOrderWithItsParametersAndNothingElse) {
  AnalyticsService service(folder.string());
  service.LogEvent("App_Start");
  service.LogEvent("Notification_Shown", AnalyticsParameter::Text("NotificationId", "comeback"));
  const AnalyticsParameter several[] = {AnalyticsParameter::Integer("Score", 12),
                                        AnalyticsParameter::Real("Seconds", 1.5)};
  service.LogEvent("Game_Over", several);
  service.SetCurrentScreen("MainMenu", "Other");

  auto lines = Lines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["seq"], i + 1);
    EXPECT_EQ(lines[i]["session"], 1);
    // The time differs from run to run, so its type is all that is checked.
    EXPECT_TRUE(lines[i]["time"].is_string());
  }
  EXPECT_EQ(lines[0]["event"], "App_Start");
  // This also holds for a line without the member: on a non-const value [] adds a null, and
  // empty() is true of null.
  EXPECT_TRUE(lines[0]["params"].empty());
  EXPECT_EQ(lines[1]["params"]["NotificationId"], "comeback");
  EXPECT_EQ(lines[2]["params"]["Score"], 12);
  EXPECT_EQ(lines[2]["params"]["Seconds"], 1.5);
  EXPECT_EQ(lines[3]["screen"], "MainMenu");
  EXPECT_EQ(lines[3]["class"], "Other");
  // Nothing that could identify the child or the device.
  for (const auto& line : lines)
    for (const auto& [key, value] : line.items())
      EXPECT_TRUE(key == "seq" || key == "time" || key == "session" || key == "event" || key == "params" ||
                  key == "screen" || key == "class")
          << key;
}

TEST_F(AnalyticsServiceTest, CollectionOffDropsAndOnWritesAgain) {
  AnalyticsService service(folder.string());
  service.SetCollectionEnabled(false);
  service.LogEvent("Dropped");
  service.SetCollectionEnabled(true);
  service.LogEvent("Kept");
  auto lines = Lines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "Kept");
  // The event logged while collection was off is counted as dropped, and turning collection on
  // does not bring it back.
  EXPECT_EQ(service.dropped(), 1u);
}

TEST_F(AnalyticsServiceTest, PastTheSizeLimitTheFileIsRotatedAndNoLineIsSplit) {
  AnalyticsService service(folder.string(), 400);
  // With a limit of 400 bytes, twenty events are enough to force a rotation.
  for (int i = 0; i < 20; ++i) service.LogEvent("Event_" + std::to_string(i));
  auto current = Lines(folder / "analytics.jsonl");
  auto rotated = Lines(folder / "analytics.1.jsonl");
  ASSERT_FALSE(current.empty());
  ASSERT_FALSE(rotated.empty());
  EXPECT_LE(fs::file_size(folder / "analytics.jsonl"), 400u);
  EXPECT_EQ(current.back()["event"], "Event_19");
  // The two files must meet without a gap or a repeat: if the rotated one ends at seq 16, the
  // current one begins at 17. The numbering runs on across a rotation.
  EXPECT_EQ(rotated.back()["seq"].get<int>() + 1, current.front()["seq"].get<int>());
}

TEST_F(AnalyticsServiceTest, EachLaunchIsANewSessionWhoseLinesAreNumberedFromOne) {
  for (int launch = 1; launch <= 3; ++launch) {
    // The service is destroyed at the end of each pass, so the next one starts from what the
    // folder holds.
    AnalyticsService service(folder.string());
    EXPECT_EQ(service.session(), static_cast<std::uint64_t>(launch));
    service.LogEvent("App_Start");
    service.LogEvent("MainMenu");
  }
  auto lines = Lines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 6u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Two lines per launch: indexes 0 to 5 give sessions 1, 1, 2, 2, 3, 3 and seq 1, 2, 1, 2, 1,
    // 2.
    EXPECT_EQ(lines[i]["session"], i / 2 + 1);
    EXPECT_EQ(lines[i]["seq"], i % 2 + 1);
  }
  // A damaged counter starts the count afresh rather than stopping the service.
  { std::ofstream(folder / "analytics.session") << "not a number"; }
  AnalyticsService again(folder.string());
  EXPECT_EQ(again.session(), 1u);
}

TEST_F(AnalyticsServiceTest, ALinkInPlaceOfTheFileIsNotWrittenThrough) {
  const fs::path elsewhere = folder / "elsewhere.txt";
  { std::ofstream(elsewhere) << "mine\n"; }
  // The link is in place before the service is built, so the service meets it both on starting and
  // on writing.
  fs::create_symlink(elsewhere, folder / "analytics.jsonl");
  AnalyticsService service(folder.string());
  service.LogEvent("Probe");
  // The link's target keeps its bytes, and the event is counted as dropped instead of raising an
  // error.
  EXPECT_EQ(engine::ReadWholeFile(elsewhere.string()), "mine\n");
  EXPECT_EQ(service.dropped(), 1u);
}

TEST_F(AnalyticsServiceTest, TheDependencyCheckAnswersBeforeItReturnsWhateverTheLoad) {
  // Answered in place, a headless run records the same screen views on a busy machine as on an
  // idle one: nothing is dropped because a thread had not run yet.
  AnalyticsService service(folder.string());
  std::optional<engine::AnalyticsDependencyStatus> answer;
  service.CheckDependencies([&](engine::AnalyticsDependencyStatus status) { answer = status; });
  // Checked with no wait in between, so a callback made later from another thread would fail here.
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(*answer, engine::AnalyticsDependencyStatus::Available);
}

}  // namespace
