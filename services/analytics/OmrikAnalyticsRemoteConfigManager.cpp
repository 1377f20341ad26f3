/*
 * Runs the start-up work as coroutines. Initialize and FetchRemoteConfigValues each create an
 * operation, start a routine that completes it and return it at once for the caller to await.
 * After the fetch step, handlers for push messages, registration tokens and dynamic links are
 * attached; their tokens are kept so that OnDestroy can detach them.
 */
#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"

#include <exception>
#include <stdexcept>

#include "base/DebugUtils.h"
#include "engine/platform/MessagingServices.h"

namespace OmrikVault {

engine::AsyncOperationPtr OmrikAnalyticsRemoteConfigManager::Initialize() {
  auto done = std::make_shared<engine::AsyncOperation>();
  StartRoutine(InitializeTask(done), "Initialize");
  return done;
}

engine::Routine OmrikAnalyticsRemoteConfigManager::InitializeTask(engine::AsyncOperationPtr done) {
  // An exception must not leave the operation unfinished: the start-up sequencer waits on it.
  try {
    mRemoteConfig = engine::RemoteConfigService::DefaultInstance();
    if (!mRemoteConfig) throw std::runtime_error("no remote configuration service runs");
    // The fetch completes its operation after a failure too, so the handlers below are attached
    // whether or not values arrived.
    co_await FetchRemoteConfigValues();
    InitialiseFirebaseMessaging();
    InitialiseDynamicLinks();
  } catch (const std::exception& e) {
    DebugUtils::LogError("Remote configuration start-up failed: {0}", e.what());
  }
  // Stands after the try block so that the normal path and the caught one both reach it.
  done->Complete();
}

engine::AsyncOperationPtr OmrikAnalyticsRemoteConfigManager::FetchRemoteConfigValues() {
  auto done = std::make_shared<engine::AsyncOperation>();
  StartRoutine(FetchTask(done), "FetchRemoteConfigValues");
  return done;
}

engine::Routine OmrikAnalyticsRemoteConfigManager::FetchTask(engine::AsyncOperationPtr done) {
  try {
    // FetchRemoteConfigValues is public and can be called before Initialize has set the service;
    // the throw turns that case into a log line and a completed operation.
    if (!mRemoteConfig) throw std::runtime_error("no remote configuration service runs");
    engine::RemoteConfigSettings settings = mRemoteConfig->settings();
    // Zero makes a fetch go out however recent the last one was. The settings are read, changed
    // and written back whole, so the other fields keep their values, and they must be applied
    // before the fetch starts.
    settings.minimumFetchIntervalMs = 0;
    co_await mRemoteConfig->SetSettingsAsync(settings);
    // Kept under its own type because the status is read from it after the wait.
    std::shared_ptr<engine::RemoteConfigFetch> fetch = mRemoteConfig->FetchAndActivate();
    co_await engine::AsyncOperationPtr(fetch);
    using Status = engine::RemoteConfigFetch::Status;
    if (fetch->status() == Status::Cancelled || fetch->status() == Status::Faulted)
      DebugUtils::LogWarning("Fail retrieving the values from remote config");
    else
      DebugUtils::LogMessage(MessageFilter::Analytics, "Values retrieved successfully");
  } catch (const std::exception& e) {
    DebugUtils::LogError("Remote configuration fetch failed: {0}", e.what());
  }
  done->Complete();
}

void OmrikAnalyticsRemoteConfigManager::InitialiseFirebaseMessaging() {
  auto& push = engine::PushMessaging::Instance();
  // A non-zero token means the handler is attached, so calling this again does not add a second
  // one that would log each message twice.
  if (!mMessageToken)
    mMessageToken = push.messageReceived.Add([](const engine::PushMessage& message) {
      DebugUtils::LogMessage(MessageFilter::Analytics, "Received a new message from: {0}", message.from);
    });
  if (!mTokenToken)
    mTokenToken = push.tokenReceived.Add([](const std::string&) {
      // The token identifies the device: it is never written anywhere.
      DebugUtils::LogMessage(MessageFilter::Analytics, "Received a registration token");
    });
}

void OmrikAnalyticsRemoteConfigManager::InitialiseDynamicLinks() {
  if (!mLinkToken)
    mLinkToken = engine::DynamicLinks::Instance().linkReceived.Add(
        [](const std::string& url) { DebugUtils::LogMessage(MessageFilter::Analytics, "Received dynamic link {0}", url); });
}

std::string OmrikAnalyticsRemoteConfigManager::GetString(std::string_view key) const {
  // Goes through RemoteConfig and not mRemoteConfig, so once the service has stopped or been
  // replaced the result is an empty text and not a call through a stale pointer.
  engine::RemoteConfigService* service = RemoteConfig();
  return service ? service->GetValue(key) : std::string();
}

void OmrikAnalyticsRemoteConfigManager::OnDestroy() {
  auto& push = engine::PushMessaging::Instance();
  if (mMessageToken) push.messageReceived.Remove(mMessageToken);
  if (mTokenToken) push.tokenReceived.Remove(mTokenToken);
  if (mLinkToken) engine::DynamicLinks::Instance().linkReceived.Remove(mLinkToken);
  // With the tokens back at zero, a repeated OnDestroy removes nothing and the Initialise methods
  // can attach again.
  mMessageToken = mTokenToken = mLinkToken = 0;
  mRemoteConfig = nullptr;
  OmrikSingleton<OmrikAnalyticsRemoteConfigManager>::OnDestroy();
}

}  // namespace OmrikVault
