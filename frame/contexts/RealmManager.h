#pragma once
// The realm state that contexts, the loading screen and the realm code share: the current realm
// and the realm in progress outlive every realm scene.
#include <functional>
#include <vector>

#include "frame/OmrikSingleton.h"
#include "frame/RealmID.h"

namespace OmrikVault {

class RealmManager : public OmrikSingleton<RealmManager> {
 public:
  std::vector<RealmID> ActiveRealms;
  RealmID InProgressRealm = RealmID::Hub;
  float _ScreenCapScale = 0.75f;

  RealmID CurrentRealm() const { return mCurrentRealm; }
  void SetCurrentRealm(RealmID realm) { mCurrentRealm = realm; }
  const std::vector<RealmID>& GetAllActiveRealms() const { return ActiveRealms; }

  // Records the current realm as the realm in progress (not the hub or the Sarandor event
  // realm); a newly entered realm forgets the stored return point.
  void SetRealmInProgress();
  // The go-to-realm action of the generic popups.
  void GoToRealmFromMainMenu(RealmID id);

 private:
  RealmID mCurrentRealm = RealmID::Sabrae;
};

}  // namespace OmrikVault
