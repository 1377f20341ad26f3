#pragma once
// Owns the remote-configuration service instance for the app. The start-up sequencer awaits
// Initialize, which fetches and activates the remote values and then attaches logging handlers to
// the push-messaging and dynamic-link services. Keys are those of
// OmrikAnalyticsRemoteConfigValues; values are read as text.
//
// The operation Initialize returns always completes: a failed fetch logs a warning, and an
// exception inside the task is logged as an error, so that start-up goes on either way.
#include <string>
#include <string_view>

#include "base/OmrikSingleton.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/platform/RemoteConfigService.h"

namespace OmrikVault {

class OmrikAnalyticsRemoteConfigManager : public OmrikSingleton<OmrikAnalyticsRemoteConfigManager> {
 public:
  // The service instance; null until Initialize runs.
  engine::RemoteConfigService* RemoteConfig() const {
    // Only while that instance still runs.
    return mRemoteConfig && mRemoteConfig == engine::RemoteConfigService::DefaultInstance() ? mRemoteConfig : nullptr;
  }

  // Starts the start-up task; the operation completes when it has finished, whatever happened.
  engine::AsyncOperationPtr Initialize();
  // The fetch step of Initialize: applies the settings with no minimum fetch interval, fetches
  // and activates; completes when the outcome has been logged.
  engine::AsyncOperationPtr FetchRemoteConfigValues();
  void InitialiseFirebaseMessaging();
  void InitialiseDynamicLinks();

  // The active value of a key through the service; empty when there is none.
  std::string GetString(std::string_view key) const;

  void OnDestroy() override;

 private:
  engine::Routine InitializeTask(engine::AsyncOperationPtr done);
  engine::Routine FetchTask(engine::AsyncOperationPtr done);

  engine::RemoteConfigService* mRemoteConfig = nullptr;
  engine::EventToken mMessageToken = 0;
  engine::EventToken mTokenToken = 0;
  engine::EventToken mLinkToken = 0;
};

}  // namespace OmrikVault
