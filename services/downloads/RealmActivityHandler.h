#pragma once
// Realm-specific activity content: one bundle per activity and realm, fetched from the public
// content endpoint (the setting content.activity_endpoint; no credentials) the first time it is
// needed, kept under AssetBundles/activities/<activity>/<realm>, opened, and every asset of it
// handed to the caller, which falls back to its built-in content when onFail runs.
//
// Like the storybook cache, a downloaded bundle streams into a temporary file and is proven (it
// must check out, hashes and all, on the worker pool) before it takes the cache file's name, and a cached file that no longer opens is deleted, so the next
// request fetches it again instead of failing for ever.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ActivityID.h"
#include "base/RealmID.h"
#include "engine/core/Component.h"
#include "engine/io/Bundle.h"

namespace OmrikVault {

class RealmSpecificActivityHandler : public engine::Component {
 public:
  static constexpr std::string_view cAssetBundleLocation = "AssetBundles/";
  static constexpr std::string_view cActivitiesLocation = "activities/";

  using Templates = std::vector<engine::Bundle::AssetPtr>;

  // The bundle opened by the last request; what it handed out stays valid until the next one.
  std::shared_ptr<engine::Bundle> LoadedAssetBundle;

  // Exactly one of the callbacks runs, later, on the main thread.
  void LoadActivityPrefabs(RealmID realmID, ActivityID activityID, std::function<void(const Templates&)> onComplete,
                           std::function<void()> onFail);
  // The key ("activities/<activity>/<realm>", lower case), creating the activity's cache folder.
  std::string getAssetBundlePath(RealmID realmID, ActivityID activityID);

  void OnDestroy() override;

 private:
  engine::Routine Load(std::string key, std::function<void(const Templates&)> onComplete, std::function<void()> onFail);
};

}  // namespace OmrikVault
