#pragma once
// The play-time limit and the picture permission, for the whole app (a global manager).
//
// The limit a parent chose in the parents' corner is a preset and a start time in the player's
// save; it has run out once the wall clock is strictly past start + length. While it has run out
// and the child is in the main menu (after the intro), a realm or a minigame with no loading
// screen up, the time-up popup stays on screen: it is shown again whenever it is not open, and
// only a grown-up passing the gate from it takes it away. The per-frame check allocates nothing.
#include <string_view>

#include "base/OmrikSingleton.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"

namespace OmrikVault {

struct UserSaveData;
class TimeOutPopUp;

class ParentsCornerManager : public OmrikSingleton<ParentsCornerManager> {
 public:
  static constexpr std::string_view PHOTO_PERMISSIONS = "PhotoPermissions";
  static constexpr std::string_view REQUESTED_PERMISSION = "RequestedPermissions";

  // With the save manager's record and the current wall clock; false without a save manager.
  static bool IsGameTimeUp();
  static bool IsGameTimeUp(const UserSaveData& record, engine::SystemTime now);
  static bool CanShowPopupInCurrentView();

  // Whether the app may add pictures to the device's gallery now.
  static bool HasPhotoPermissions();
  static bool GetPhotoPermissions() { return GetPlayerPrefBool(PHOTO_PERMISSIONS); }
  static bool GetRequestedPermissions() { return GetPlayerPrefBool(REQUESTED_PERMISSION); }
  static void SetRequestedPermissions();
  // The preference's integer is 1.
  static bool GetPlayerPrefBool(std::string_view key);

  void Update() override;

 private:
  engine::Handle<TimeOutPopUp> mTimeOut;
};

}  // namespace OmrikVault
