// The maze's analytics listener: its level events' parameters, and a listener that leaves with
// its scene leaves no handler on the board's static events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "minigames/action/maze/MazeGameAnalytics.h"
#include "minigames/action/maze/MazeGameEvents.h"

using namespace MazeGame;

namespace {

// Checks the report that LevelEvent builds, which needs no engine, and then how a listener
// component joins and leaves the board's static events. Those events outlive a scene and its
// engine, so a handler left behind would still be called on the next visit. The second test
// therefore makes and destroys a listener twice and counts the handlers each time.
TEST(MazeGameAnalyticsTest, LevelEventsCarryRealmDifficultyAndGridInOrder) {
  for (const char* name : {"Activity_Maze_LevelStarted", "Activity_Maze_LevelFailed", "Activity_Maze_LevelCompleted"}) {
    const auto report = MazeGameAnalytics::LevelEvent(name, "Sabrae", "Hard", "Sabrae_Hard_2");
    EXPECT_EQ(report.Name, name);
    ASSERT_EQ(report.Parameters.size(), 3u);
    const char* names[] = {"RealmId", "Difficulty", "gridUniqueId"};
    const char* values[] = {"Sabrae", "Hard", "Sabrae_Hard_2"};
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(report.Parameters[i].name, names[i]);
      EXPECT_EQ(std::get<std::string>(report.Parameters[i].value), values[i]);
    }
  }
}

TEST(MazeGameAnalyticsTest, ASecondVisitStartsWithNoHandlerOfTheFirst) {
  auto engine = std::make_unique<engine::Engine>();
  engine->CreateScene("MazeGame");
  // Later counts are compared with this one, so the check holds even if something else already
  // listens.
  const std::size_t before = MazeGameEvents::OnLevelStarted.Count();
  for (int visit = 0; visit < 2; ++visit) {
    engine::GameObject* listener = engine::GameObject::Create("Analytics");
    listener->AddComponent<MazeGameAnalytics>();
    // The handler is there as soon as the component is added, before any frame has run.
    EXPECT_EQ(MazeGameEvents::OnLevelStarted.Count(), before + 1);
    EXPECT_EQ(MazeGameEvents::OnEnteredGame.Count(), 1u);
    // No analytics manager: the events are skipped, not a crash.
    MazeGameEvents::OnEnteredGame.Invoke("Sabrae");
    MazeGameEvents::OnLevelCompleted.Invoke("Sabrae", "Easy", "Sabrae_Easy_1");
    engine::GameObject::Destroy(listener);
    // Destroy takes effect with the step, so the counts are read only after it.
    engine->Step();
    EXPECT_EQ(MazeGameEvents::OnLevelStarted.Count(), before);
    EXPECT_TRUE(MazeGameEvents::OnEnteredGame.Empty());
    EXPECT_TRUE(MazeGameEvents::OnLevelFailed.Empty());
    EXPECT_TRUE(MazeGameEvents::OnLevelCompleted.Empty());
  }
}

}  // namespace
