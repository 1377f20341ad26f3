#pragma once
// Reports the maze's analytics events from the board's static events, when the analytics
// manager exists.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/AnalyticsService.h"

namespace MazeGame {

class MazeGameAnalytics : public engine::Component {
 public:
  struct Report {
    std::string Name;
    std::vector<engine::AnalyticsParameter> Parameters;
  };
  // The level events: "RealmId", "Difficulty" and "gridUniqueId", in that order.
  static Report LevelEvent(std::string_view eventName, std::string_view realmId, std::string_view difficulty,
                           std::string_view gridUniqueId);

  void Awake() override;
  void OnDestroy() override;

 private:
  static void Send(const Report& report);
  engine::EventToken entered_ = 0, started_ = 0, failed_ = 0, completed_ = 0;
};

}  // namespace MazeGame
