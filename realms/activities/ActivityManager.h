#pragma once
// The activity carried across scenes: the minigame being handed over, where and how to put the
// player back when its realm loads again, and the loader of the realm's activity bundles.
//
// Unlike the other managers the first instance stays: the return point is written in one scene
// and read in another, so a second ActivityManager that wakes destroys itself at once.
#include <functional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "base/ActivityID.h"
#include "base/RealmID.h"
#include "services/downloads/RealmActivityHandler.h"

namespace OmrikVault {

class ActivityManager : public engine::Component {
 public:
  static ActivityManager* Get() { return sInstance; }

  ActivityID CurrentMiniGame = ActivityID::JigsawGame;
  engine::Vector3 ReturnPosition{0, 0, 0};
  // A return point is pending; the player's start position consumes it once.
  bool ReturnPlayerToSavedPosition = false;
  // The facing at the trigger point; only a mounted player gets it back.
  engine::Quaternion ReturnRotation = engine::Quaternion::identity;
  bool IsPlayerMounted = false;
  int RigIndexBeforeActivity = 0;
  // Which of the two characters of a two-character realm is played.
  int CurrentCharacterIndex = 0;
  // From the trigger point to the return point.
  engine::Vector3 _RelativePositionAfterActivity{0, 0, -4};

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Records the hand-over: the activity, facing and mount, and the return point p - o
  // (reversed), p + (o.z, o.y, o.x) (to the left) or p + o, the reverse tested first.
  void SetMinigame(ActivityID minigame, const engine::Vector3& position, const engine::Quaternion& retRotation,
                   bool isMounted, bool shouldReverseExitPoint, bool setExitPointToLeft);
  // The return point of a trigger point at that position.
  engine::Vector3 ExitPoint(const engine::Vector3& position, bool shouldReverseExitPoint, bool setExitPointToLeft) const;
  // Where the player stands is where it comes back; the rig in use is remembered, the mount
  // flag and facing are left as they are.
  void SetReturnPoint(const engine::Vector3& position);

  using Templates = RealmSpecificActivityHandler::Templates;
  // The current activity's bundle for the current realm.
  void LoadActivityPrefabs(std::function<void(const Templates&)> onComplete, std::function<void()> onFail);
  void LoadActivityPrefabsDebug(RealmID realmID, ActivityID activityID, std::function<void(const Templates&)> onComplete,
                                std::function<void()> onFail);
  RealmSpecificActivityHandler* ActivityHandler() const { return mRealmSpecificActivityHandler; }

 private:
  static inline ActivityManager* sInstance = nullptr;
  RealmSpecificActivityHandler* mRealmSpecificActivityHandler = nullptr;
};

}  // namespace OmrikVault
