#pragma once
// Remote configuration: fetched and activated at start-up, string values read by key. Until a
// remote service is configured the fetch completes in the next frame with no values, so start-up
// never waits on the network.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class OmrikAnalyticsRemoteConfigManager : public OmrikSingleton<OmrikAnalyticsRemoteConfigManager> {
 public:
  // Starts the fetch; the operation completes when the values are active.
  engine::AsyncOperationPtr Initialize();
  void Update() override;
  std::string GetString(std::string_view key) const;

 private:
  engine::AsyncOperationPtr mFetch;
  std::map<std::string, std::string, std::less<>> mValues;
};

}  // namespace OmrikVault
