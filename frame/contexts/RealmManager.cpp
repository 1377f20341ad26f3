/*
 * Decides which realm counts as in progress and turns a menu choice into a context change.
 */
#include "frame/contexts/RealmManager.h"

#include "frame/contexts/GameContextManager.h"
#include "realms/activities/ActivityManager.h"

namespace OmrikVault {

void RealmManager::SetRealmInProgress() {
  if (mCurrentRealm == RealmID::Hub || mCurrentRealm == RealmID::SarandorEvent) return;
  // Compared before the overwrite below. From the initial Hub, the first call in Sabrae clears the
  // flag; a second call there leaves it alone.
  if (mCurrentRealm != InProgressRealm)
    if (ActivityManager* activity = ActivityManager::Get()) activity->ReturnPlayerToSavedPosition = false;
  InProgressRealm = mCurrentRealm;
}

void RealmManager::GoToRealmFromMainMenu(RealmID id) {
  GameContextManager* contexts = GameContextManager::Get();
  if (!contexts) return;
  if (id == RealmID::Hub) {
    contexts->ChangeContext(GameContextId::Hub, true);
    return;
  }
  // Set before the change, so code that ChangeContext runs reads the new realm. The hub branch
  // leaves the last realm in place.
  mCurrentRealm = id;
  contexts->ChangeContext(GameContextId::Realm, true);
}

}  // namespace OmrikVault
