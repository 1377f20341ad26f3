#pragma once
// The realm a minigame plays in: the one the realm world reports, else the game's fallback (a
// minigame scene started on its own has no realm manager).
#include <string>

#include "base/RealmID.h"
#include "frame/contexts/RealmLookup.h"

namespace OmrikVault {

inline RealmID CurrentMinigameRealm(RealmID fallback = RealmID::Sabrae) {
  return RealmLookup::CurrentRealm().value_or(fallback);
}

inline std::string RealmName(RealmID realm) { return std::string(engine::EnumName(realm)); }

}  // namespace OmrikVault
