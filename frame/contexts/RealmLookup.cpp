/*
 * Forwards questions and actions to one shared set of callbacks, testing for presence at the time
 * of the call. A missing callback gives nullopt, false or no action.
 */
#include "frame/contexts/RealmLookup.h"

namespace OmrikVault {
namespace {

RealmLookup& Installed() {
  static RealmLookup lookup;
  return lookup;
}

}  // namespace

void RealmLookup::Install(RealmLookup lookup) { Installed() = std::move(lookup); }
void RealmLookup::Uninstall() { Installed() = RealmLookup{}; }

std::optional<RealmID> RealmLookup::CurrentRealm() {
  const RealmLookup& l = Installed();
  // nullopt can also come from the callback itself, so a caller can't tell a missing callback from
  // an unknown realm.
  return l.currentRealm ? l.currentRealm() : std::nullopt;
}

std::optional<ActivityID> RealmLookup::CurrentMiniGame() {
  const RealmLookup& l = Installed();
  return l.currentMiniGame ? l.currentMiniGame() : std::nullopt;
}

bool RealmLookup::GoToRealm(RealmID id) {
  const RealmLookup& l = Installed();
  return l.goToRealm ? l.goToRealm(id) : false;
}

void RealmLookup::StopPlayer() {
  const RealmLookup& l = Installed();
  if (l.stopPlayer) l.stopPlayer();
}

void RealmLookup::EnterRealmAtStart(RealmID id) {
  const RealmLookup& l = Installed();
  if (l.enterRealmAtStart) l.enterRealmAtStart(id);
}

}  // namespace OmrikVault
