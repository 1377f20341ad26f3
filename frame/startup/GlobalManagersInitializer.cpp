/*
 * Runs the start-up steps one after another in a routine begun at Awake, each wrapped in RunStep.
 * A step reports a missing manager by throwing, which turns into a logged error while the sequence
 * goes on. Finished therefore tells that the sequence has ended, not that each step succeeded.
 */
#include "frame/startup/GlobalManagersInitializer.h"

#include <exception>
#include <functional>

#include "base/DebugUtils.h"
#include "frame/save/UserSaveDataManager.h"
#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/notifications/OmrikLocalNotificationManager.h"

namespace OmrikVault {
namespace {

// One start-up step: a failure is logged and the following steps still run, so one broken
// service cannot leave the others unstarted.
void RunStep(const char* name, const std::function<void()>& step) {
  // Only exceptions derived from std::exception are contained here, so a step should signal
  // failure with one of those.
  try {
    step();
  } catch (const std::exception& e) {
    DebugUtils::LogError("Start-up step {0} failed: {1}", name, e.what());
  }
}

}  // namespace

void GlobalManagersInitializer::Awake() { StartRoutine(InitializeAll(), "InitializeAll"); }

engine::Routine GlobalManagersInitializer::InitializeAll() {
  RunStep("notifications", [this] {
    // Unlike the save, localisation and remote configuration managers, a missing notification
    // manager is skipped without an error.
    if (_NotificationManager) _NotificationManager->Initialize();
  });
  RunStep("save", [this] {
    if (!_SaveDataManager) throw std::runtime_error("no save manager");
    _SaveDataManager->Initialize();
  });
  RunStep("localisation", [this] {
    if (!_LocManager) throw std::runtime_error("no localisation manager");
    _LocManager->Initialize();
  });
  engine::AsyncOperationPtr fetch;
  RunStep("remote configuration", [&] {
    if (!_RemoteConfigManager) throw std::runtime_error("no remote configuration manager");
    fetch = _RemoteConfigManager->Initialize();
  });
  // The wait stands outside RunStep because a plain lambda cannot suspend this routine. If the
  // step threw, fetch is still null and the sequence moves on at once.
  if (fetch) co_await engine::Await(fetch);
  RunStep("packed files", [] { DebugUtils::LogMessage(MessageFilter::System, "Packed file reader ready"); });
  RunStep("notification schedule", [this] {
    if (!_SaveDataManager) throw std::runtime_error("no save manager");
    _SaveDataManager->InitNotifications();
  });
  mFinished = true;
}

}  // namespace OmrikVault
