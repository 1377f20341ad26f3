#pragma once
// The activity carried across scenes: the minigame being played and where to put the player back.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "base/ActivityID.h"
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class ActivityManager : public OmrikSingleton<ActivityManager> {
 public:
  ActivityID CurrentMiniGame = ActivityID::JigsawGame;
  bool ReturnPlayerToSavedPosition = false;
  engine::Vector3 ReturnPoint{0, 0, 0};

  // Remembers where the player stands so that the realm puts it back there on return.
  void SetReturnPoint(const engine::Vector3& position);
};

}  // namespace OmrikVault
