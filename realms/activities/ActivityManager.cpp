/*
 * Keeps the one surviving record of the activity being handed over and of the way back from it,
 * and passes prefab requests to a handler component on the same object. A trigger point writes the
 * record through SetMinigame or SetReturnPoint, and later code reads the public fields. The prefab
 * calls combine the recorded activity with the current realm.
 */
#include "realms/activities/ActivityManager.h"

#include "engine/core/GameObject.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterRigHandler.h"
#include "realms/player/PlayerGlobals.h"

namespace OmrikVault {

void ActivityManager::Awake() {
  // The later instance goes, not the earlier one. Its OnDestroy then finds that sInstance is
  // another object and leaves the pointer alone.
  if (sInstance && sInstance != this) {
    engine::GameObject::DestroyImmediate(this);
    return;
  }
  sInstance = this;
}

void ActivityManager::Start() {
  mRealmSpecificActivityHandler = GetComponent<RealmSpecificActivityHandler>();
  if (!mRealmSpecificActivityHandler) mRealmSpecificActivityHandler = gameObject().AddComponent<RealmSpecificActivityHandler>();
}

void ActivityManager::OnDestroy() {
  if (sInstance == this) sInstance = nullptr;
}

void ActivityManager::SetMinigame(ActivityID minigame, const engine::Vector3& position,
                                  const engine::Quaternion& retRotation, bool isMounted, bool shouldReverseExitPoint,
                                  bool setExitPointToLeft) {
  CurrentMiniGame = minigame;
  ReturnRotation = retRotation;
  IsPlayerMounted = isMounted;
  SetReturnPoint(ExitPoint(position, shouldReverseExitPoint, setExitPointToLeft));
}

// With the default offset (0, 0, -4) and a trigger at (10, 0, 20), the result is (10, 0, 16),
// reversed (10, 0, 24), and to the left (6, 0, 20).
engine::Vector3 ActivityManager::ExitPoint(const engine::Vector3& position, bool shouldReverseExitPoint,
                                           bool setExitPointToLeft) const {
  const engine::Vector3& o = _RelativePositionAfterActivity;
  if (shouldReverseExitPoint) return position - o;
  if (setExitPointToLeft) return position + engine::Vector3(o.z, o.y, o.x);
  return position + o;
}

void ActivityManager::SetReturnPoint(const engine::Vector3& position) {
  ReturnPosition = position;
  ReturnPlayerToSavedPosition = true;
  // Without a player or rig handler the index from the previous hand-over stays.
  if (PlayerGlobals* player = PlayerGlobals::Get())
    if (player->RigHandler) RigIndexBeforeActivity = player->RigHandler->CurrentRigIndex;
}

void ActivityManager::LoadActivityPrefabs(std::function<void(const Templates&)> onComplete, std::function<void()> onFail) {
  RealmManager* realms = RealmManager::Get();
  LoadActivityPrefabsDebug(realms ? realms->CurrentRealm() : RealmID::Hub, CurrentMiniGame, std::move(onComplete),
                           std::move(onFail));
}

void ActivityManager::LoadActivityPrefabsDebug(RealmID realmID, ActivityID activityID,
                                               std::function<void(const Templates&)> onComplete,
                                               std::function<void()> onFail) {
  // A load may be asked for before Start has run. Calling Start here is repeatable, since it takes
  // an existing handler component before adding one.
  if (!mRealmSpecificActivityHandler) Start();
  mRealmSpecificActivityHandler->LoadActivityPrefabs(realmID, activityID, std::move(onComplete), std::move(onFail));
}

}  // namespace OmrikVault
