/*
 * Forwards events, screen names and the collection switch to the analytics service, which is
 * looked up afresh for each call; with no service the call is dropped. Start launches an
 * asynchronous dependency check whose callback leaves its result in shared atomics, and Update
 * picks that result up and logs it. Screen names need a successful check first, events do not.
 */
#include "services/analytics/OmrikAnalaticsManager.h"

#include <chrono>

#include "base/DebugUtils.h"

namespace OmrikVault {
namespace {

engine::AnalyticsService* Service() { return engine::AnalyticsService::Current(); }

}  // namespace

OmrikAnalaticsManager::OmrikAnalaticsManager() : mState(std::make_shared<SharedState>()) {}

void OmrikAnalaticsManager::Start() {
  engine::AnalyticsService* service = Service();
  if (!service) {
    DebugUtils::LogWarning("Analytics: no analytics service runs; events are not recorded");
    return;
  }
  // The callback captures this copy of the shared pointer and not the manager, so the atomics stay
  // alive if the manager is destroyed while the check is pending.
  std::shared_ptr<SharedState> state = mState;
  service->CheckDependencies([state, service](engine::AnalyticsDependencyStatus status) {
    if (status == engine::AnalyticsDependencyStatus::Available) {
      service->SetCollectionEnabled(true);
      service->SetSessionTimeout(std::chrono::hours(0) + std::chrono::minutes(30) + std::chrono::seconds(0));
      // Set last, with release order, so a thread that reads true here knows that both service
      // calls above have returned.
      state->initialized.store(true, std::memory_order_release);
    }
    state->unreported.store(static_cast<int>(status), std::memory_order_release);
  });
}

void OmrikAnalaticsManager::Update() {
  // The exchange takes the outcome and puts back -1 in one step, so an outcome is logged once and
  // later frames return at the next test. Status values must not be negative, or they would pass
  // for no outcome.
  const int outcome = mState->unreported.exchange(-1, std::memory_order_acq_rel);
  if (outcome < 0) return;
  const auto status = static_cast<engine::AnalyticsDependencyStatus>(outcome);
  if (status == engine::AnalyticsDependencyStatus::Available) {
    DebugUtils::LogMessage(MessageFilter::Analytics, "Enabling Fire base data collection.");
  } else {
    DebugUtils::LogError("Could not resolve all Firebase dependencies: {0}", engine::AnalyticsDependencyStatusName(status));
  }
}

void OmrikAnalaticsManager::LogAnalaticEvent(std::string_view id) {
  if (auto* s = Service()) s->LogEvent(id);
}

void OmrikAnalaticsManager::LogAnalaticEvent(std::string_view id, std::string_view name, std::string_view value) {
  if (auto* s = Service()) s->LogEvent(id, engine::AnalyticsParameter::Text(name, value));
}

// Without this overload a plain int argument would be ambiguous between the std::int64_t and
// double versions.
void OmrikAnalaticsManager::LogAnalaticEvent(std::string_view id, std::string_view name, int value) {
  if (auto* s = Service()) s->LogEvent(id, engine::AnalyticsParameter::Integer(name, value));
}

void OmrikAnalaticsManager::LogAnalaticEvent(std::string_view id, std::string_view name, std::int64_t value) {
  if (auto* s = Service()) s->LogEvent(id, engine::AnalyticsParameter::Integer(name, value));
}

void OmrikAnalaticsManager::LogAnalaticEvent(std::string_view id, std::string_view name, double value) {
  if (auto* s = Service()) s->LogEvent(id, engine::AnalyticsParameter::Real(name, value));
}

void OmrikAnalaticsManager::LogAnalaticEvent(std::string_view id, std::span<const engine::AnalyticsParameter> parameters) {
  if (auto* s = Service()) s->LogEvent(id, parameters);
}

void OmrikAnalaticsManager::SetScreenName(std::string_view screenName, std::string_view screenClass) {
  if (!firebaseInitialized()) {
    DebugUtils::LogError("Attempting to use firebase before inititialised - returning ");
    return;
  }
  if (auto* s = Service()) s->SetCurrentScreen(screenName, screenClass);
}

void OmrikAnalaticsManager::EnableAnalatics(bool state) {
  if (auto* s = Service()) s->SetCollectionEnabled(state);
}

}  // namespace OmrikVault
