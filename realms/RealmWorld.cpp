/*
 * Fills a RealmLookup with small functions and installs it, so that the frame can ask about and
 * change realm state without knowing the managers behind it. The functions look up their
 * singletons when called, not when installed, so a manager that is absent at that moment gives an
 * empty or false answer, or no action.
 */
#include "realms/RealmWorld.h"

#include "frame/contexts/RealmLookup.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"

namespace OmrikVault {

void InstallRealmLookup() {
  RealmLookup lookup;
  lookup.currentRealm = []() -> std::optional<RealmID> {
    if (RealmManager* realms = RealmManager::Get()) return realms->CurrentRealm();
    return std::nullopt;
  };
  lookup.currentMiniGame = []() -> std::optional<ActivityID> {
    if (ActivityManager* activity = ActivityManager::Get()) return activity->CurrentMiniGame;
    return std::nullopt;
  };
  lookup.goToRealm = [](RealmID id) {
    RealmManager* realms = RealmManager::Get();
    if (!realms) return false;
    realms->GoToRealmFromMainMenu(id);
    return true;
  };
  lookup.stopPlayer = [] {
    if (PlayerGlobals* player = PlayerGlobals::Get())
      if (player->MoveHandler) player->MoveHandler->DisableMovement();
  };
  // Clearing the flag drops a return point still pending from an earlier activity, which would
  // otherwise be applied to a player who enters afresh.
  lookup.enterRealmAtStart = [](RealmID id) {
    if (RealmManager* realms = RealmManager::Get()) realms->SetCurrentRealm(id);
    if (ActivityManager* activity = ActivityManager::Get()) activity->ReturnPlayerToSavedPosition = false;
  };
  RealmLookup::Install(std::move(lookup));
}

}  // namespace OmrikVault
