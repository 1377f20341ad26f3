#pragma once
// What the event managers ask of the game state, which lives in higher libraries: the current
// realm, context and activity, and the save's first-interaction flags. The composition root sets
// these. Unset: the realm Hub, no context, the activity JigsawGame, and first interactions that
// are reported every time and stored nowhere.
#include <functional>
#include <optional>

#include "base/ActivityID.h"
#include "base/GameContextId.h"
#include "base/RealmID.h"

namespace OmrikVault {

struct AnalyticsHooks {
  static inline std::function<RealmID()> CurrentRealm;
  // Nothing while no context manager exists.
  static inline std::function<std::optional<GameContextId>()> CurrentContext;
  static inline std::function<ActivityID()> CurrentActivity;
  // Whether the save records the first interaction in that realm (Hub for the hub itself).
  static inline std::function<bool(RealmID)> FirstInteractionRecorded;
  // Records it and saves.
  static inline std::function<void(RealmID)> RecordFirstInteraction;

  static RealmID Realm() { return CurrentRealm ? CurrentRealm() : RealmID::Hub; }
  static std::optional<GameContextId> Context() { return CurrentContext ? CurrentContext() : std::nullopt; }
  static ActivityID Activity() { return CurrentActivity ? CurrentActivity() : ActivityID::JigsawGame; }
};

}  // namespace OmrikVault
