#pragma once
// The facade over the analytics service. When it starts it asks the service to check its
// dependencies; once they are available, data collection is switched on with an inactivity
// time-out of 30 minutes. Events are forwarded as they come, whether or not that check has
// finished; screen views only after it succeeded.
//
// The dependency check answers on a worker thread. That thread touches only the service (which
// is thread-safe) and two atomics held in shared state, so it never reaches a manager that has
// gone; the log lines of its outcome are written by the main thread in the next frame.
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/OmrikSingleton.h"
#include "engine/platform/AnalyticsService.h"

namespace OmrikVault {

class OmrikAnalaticsManager : public OmrikSingleton<OmrikAnalaticsManager> {
 public:
  OmrikAnalaticsManager();

  void Awake() override { OmrikSingleton<OmrikAnalaticsManager>::Awake(); }
  void Start() override;
  void Update() override;

  void LogAnalaticEvent(std::string_view analaticEventId);
  void LogAnalaticEvent(std::string_view analaticEventId, std::string_view parameterName, std::string_view parameterValue);
  void LogAnalaticEvent(std::string_view analaticEventId, std::string_view parameterName, const char* parameterValue) {
    LogAnalaticEvent(analaticEventId, parameterName, std::string_view(parameterValue ? parameterValue : ""));
  }
  void LogAnalaticEvent(std::string_view analaticEventId, std::string_view parameterName, int parameterValue);
  void LogAnalaticEvent(std::string_view analaticEventId, std::string_view parameterName, std::int64_t parameterValue);
  void LogAnalaticEvent(std::string_view analaticEventId, std::string_view parameterName, double parameterValue);
  void LogAnalaticEvent(std::string_view analaticEventId, std::span<const engine::AnalyticsParameter> parameters);

  // Records the current screen once the dependency check has succeeded; refused before.
  void SetScreenName(std::string_view screenName, std::string_view screenClass);
  void EnableAnalatics(bool state);

  // Whether the dependency check succeeded and collection was switched on.
  bool firebaseInitialized() const { return mState->initialized.load(std::memory_order_acquire); }

 private:
  struct SharedState {
    std::atomic<bool> initialized{false};
    // The outcome the main thread has still to log: -1 none, else the status's value.
    std::atomic<int> unreported{-1};
  };
  std::shared_ptr<SharedState> mState;
};

}  // namespace OmrikVault
