#pragma once
// What the frame asks of the realm world, which sits above it: the realm the player is in, the
// minigame in hand, and the go-to-realm action of the popups. The realm world installs the
// answers (the app does so as it starts); until then, and whenever the realm world's managers
// are absent, each question answers "not known" and the action does nothing.
#include <functional>
#include <optional>

#include "base/ActivityID.h"
#include "base/RealmID.h"

namespace OmrikVault {

struct RealmLookup {
  std::function<std::optional<RealmID>()> currentRealm;
  std::function<std::optional<ActivityID>()> currentMiniGame;
  // Changes to the realm (the hub context for Hub); false when nothing could change.
  std::function<bool(RealmID)> goToRealm;
  // Stops the player walking (the time-up popup holds the child where it stands).
  std::function<void()> stopPlayer;
  // Makes the realm current and drops any pending return point, so that the realm's next load
  // puts the child at its start (the reader's Play buttons and its realm tabs hand over this way).
  std::function<void(RealmID)> enterRealmAtStart;

  // Replaces the installed answers; Uninstall forgets them.
  static void Install(RealmLookup lookup);
  static void Uninstall();

  static std::optional<RealmID> CurrentRealm();
  static std::optional<ActivityID> CurrentMiniGame();
  static bool GoToRealm(RealmID id);
  static void StopPlayer();
  static void EnterRealmAtStart(RealmID id);
};

}  // namespace OmrikVault
