#pragma once
// What the audio asks of the game state above it. The application frame fills these in when it
// registers its scenes; unset, there is no realm manager and no context history.
#include <functional>
#include <optional>

#include "base/RealmID.h"

namespace OmrikVault {

struct AudioHooks {
  // The current realm, or nothing when no realm manager exists.
  static inline std::function<std::optional<RealmID>()> CurrentRealm;
  // Whether the context on top of the context history is the Realm context.
  static inline std::function<bool()> CameFromRealmContext;
};

}  // namespace OmrikVault
