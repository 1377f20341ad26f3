/*
 * Each frame Update asks whether the play time has run out and whether the current view may be
 * interrupted, and only then loads and shows the time-up popup. The handle mTimeOut is the state
 * kept between frames; it lets Update recognise a popup that is already up. The permission helpers
 * are independent of the timer.
 */
#include "frontend/parents/ParentsCornerManager.h"

#include "engine/io/Preferences.h"
#include "engine/platform/PhotoPermission.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/LoadingScreen.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frontend/popups/TimeOutPopUp.h"

namespace OmrikVault {

bool ParentsCornerManager::IsGameTimeUp() {
  UserSaveDataManager* save = UserSaveDataManager::Get();
  if (!save) return false;
  return IsGameTimeUp(save->UserSaveData(), engine::Clock::Current().UtcNow());
}

// With a limit of 600 seconds started at 10:00:00, the answer at exactly 10:10:00 is still false
// and turns true just after.
bool ParentsCornerManager::IsGameTimeUp(const UserSaveData& record, engine::SystemTime now) {
  const std::optional<float> seconds = ParentsCornerSettings::LimitSeconds(record.ParentGameLength);
  // A preset without a length never runs out.
  if (!seconds) return false;
  // The seconds are cut to the clock's own tick, so that they can be added to the start time.
  const auto length = std::chrono::duration_cast<engine::SystemTime::duration>(std::chrono::duration<double>(*seconds));
  return record.ParentGameStartTime.ToSystemTime() + length < now;
}

bool ParentsCornerManager::CanShowPopupInCurrentView() {
  LoadingScreen* loading = LoadingScreen::Get();
  GameContextManager* contexts = GameContextManager::Get();
  if (!loading || !contexts || loading->IsLoading()) return false;
  switch (contexts->CurrentContextId()) {
    case GameContextId::MainMenu: {
      OmrikSceneManager* scenes = OmrikSceneManager::Get();
      return scenes && scenes->IsIntroCompleted();
    }
    case GameContextId::Realm:
    case GameContextId::Minigame:
      return true;
    // Elsewhere the popup only waits: the limit stays run out, so it appears once a permitted
    // context is current.
    default:
      return false;
  }
}

bool ParentsCornerManager::HasPhotoPermissions() { return engine::PhotoPermission::IsGranted(); }

void ParentsCornerManager::SetRequestedPermissions() { engine::Preferences::SetInt(REQUESTED_PERMISSION, 1); }

bool ParentsCornerManager::GetPlayerPrefBool(std::string_view key) { return engine::Preferences::GetInt(key) == 1; }

void ParentsCornerManager::Update() {
  if (!IsGameTimeUp() || !CanShowPopupInCurrentView()) return;
  // Shown again only when it is not up: showing an open popup would restart its animation. One
  // taken down by a clearing of all popups is switched off but still marked open.
  if (TimeOutPopUp* shown = mTimeOut.Get();
      shown && shown->IsOpen() && !shown->IsClosing() && shown->gameObject().activeInHierarchy())
    return;
  OmrikPopUpHandler* handler = OmrikPopUpHandler::Get();
  GameSpecificPopUps* popups = handler ? handler->GetTitleSpecificPopUps<GameSpecificPopUps>() : nullptr;
  auto* popup = popups ? dynamic_cast<TimeOutPopUp*>(popups->LoadPopUp("PopupTimeOut")) : nullptr;
  // Nothing is remembered on failure, so the next frame tries again.
  if (!popup) return;
  mTimeOut = popup;
  popup->Show();
}

}  // namespace OmrikVault
