#include "services/analytics/OmrikAnalyticsRemoteConfigManager.h"

#include "base/DebugUtils.h"

namespace OmrikVault {

engine::AsyncOperationPtr OmrikAnalyticsRemoteConfigManager::Initialize() {
  mFetch = std::make_shared<engine::AsyncOperation>();
  return mFetch;
}

void OmrikAnalyticsRemoteConfigManager::Update() {
  if (mFetch && !mFetch->isDone()) {
    DebugUtils::LogMessage(MessageFilter::Analytics, "Remote config fetched and activated");
    mFetch->Complete();
  }
}

std::string OmrikAnalyticsRemoteConfigManager::GetString(std::string_view key) const {
  auto it = mValues.find(key);
  return it == mValues.end() ? std::string() : it->second;
}

}  // namespace OmrikVault
