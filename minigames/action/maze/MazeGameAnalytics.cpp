/*
 * Subscribes to the maze's static events in Awake and turns each into an analytics call until
 * OnDestroy. Level events share one path through LevelEvent and Send, while entering the game is
 * logged directly with just the realm.
 */
#include "minigames/action/maze/MazeGameAnalytics.h"

#include "minigames/action/maze/MazeGameEvents.h"
#include "services/analytics/OmrikAnalaticsManager.h"

namespace MazeGame {

MazeGameAnalytics::Report MazeGameAnalytics::LevelEvent(std::string_view eventName, std::string_view realmId,
                                                         std::string_view difficulty, std::string_view gridUniqueId) {
  return {std::string(eventName),
          {engine::AnalyticsParameter::Text("RealmId", realmId), engine::AnalyticsParameter::Text("Difficulty", difficulty),
           engine::AnalyticsParameter::Text("gridUniqueId", gridUniqueId)}};
}

void MazeGameAnalytics::Send(const Report& report) {
  // The manager is looked up for every report, so one created after Awake still receives later
  // events; without one the report is dropped.
  if (auto* analytics = OmrikVault::OmrikAnalaticsManager::Get()) analytics->LogAnalaticEvent(report.Name, report.Parameters);
}

void MazeGameAnalytics::Awake() {
  entered_ = MazeGameEvents::OnEnteredGame.Add([](std::string_view realmId) {
    if (auto* analytics = OmrikVault::OmrikAnalaticsManager::Get())
      analytics->LogAnalaticEvent("Activity_Maze_MazeStarted", "RealmId", realmId);
  });
  // Builds one handler per event name. The captured pointer stays valid because the names are
  // string literals, and the handlers need no instance since both functions they call are static.
  auto level = [](const char* name) {
    return [name](std::string_view realm, std::string_view difficulty, std::string_view grid) {
      Send(LevelEvent(name, realm, difficulty, grid));
    };
  };
  started_ = MazeGameEvents::OnLevelStarted.Add(level("Activity_Maze_LevelStarted"));
  failed_ = MazeGameEvents::OnLevelFailed.Add(level("Activity_Maze_LevelFailed"));
  completed_ = MazeGameEvents::OnLevelCompleted.Add(level("Activity_Maze_LevelCompleted"));
}

// The events are static and outlive this component, so handlers left behind would report again
// beside those of the next instance.
void MazeGameAnalytics::OnDestroy() {
  MazeGameEvents::OnEnteredGame.Remove(entered_);
  MazeGameEvents::OnLevelStarted.Remove(started_);
  MazeGameEvents::OnLevelFailed.Remove(failed_);
  MazeGameEvents::OnLevelCompleted.Remove(completed_);
}

}  // namespace MazeGame
