#pragma once
// The realm state that contexts, the loading screen and the realm code share: the current realm
// and the realm in progress outlive every realm scene.
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"
#include "base/OmrikSingleton.h"
#include "base/RealmID.h"

namespace OmrikVault {

class RealmManager : public OmrikSingleton<RealmManager> {
 public:
  std::vector<RealmID> ActiveRealms;
  RealmID InProgressRealm = RealmID::Hub;
  // Share of the screen height that SaveCurrentRealmScreenshot captures.
  float _ScreenCapScale = 0.75f;
  // The last capture.
  engine::Texture2DPtr CurrentRealmTexture;

  RealmID CurrentRealm() const { return mCurrentRealm; }
  void SetCurrentRealm(RealmID realm) { mCurrentRealm = realm; }
  const std::vector<RealmID>& GetAllActiveRealms() const { return ActiveRealms; }

  // Records the current realm as the realm in progress (not the hub or the Sarandor event
  // realm); a newly entered realm forgets the stored return point.
  void SetRealmInProgress();
  // The go-to-realm action of the generic popups.
  void GoToRealmFromMainMenu(RealmID id);
  // At the end of this frame, copies a band of the screen into a new CurrentRealmTexture and
  // then calls onComplete: _ScreenCapScale of the screen height, as wide as that share of a 4:3
  // picture of the screen's height, centred horizontally and ending one row below the top.
  void SaveCurrentRealmScreenshot(std::function<void()> onComplete);

 private:
  engine::Routine CaptureRealmScreenshot(std::function<void()> onComplete);

  RealmID mCurrentRealm = RealmID::Sabrae;
};

}  // namespace OmrikVault
