#pragma once
// The player's registry on its root object: the handlers other code uses on the player, taken
// from the switched-on objects of its own tree when it wakes.
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class CharacterMoveHandler;
class CharacterAnimationHandler;
class CharacterRigHandler;
class FootstepHandler;
class MountedPlayerHandler;

class PlayerGlobals : public OmrikSingleton<PlayerGlobals> {
 public:
  CharacterMoveHandler* MoveHandler = nullptr;
  CharacterAnimationHandler* AnimationHandler = nullptr;
  CharacterRigHandler* RigHandler = nullptr;
  FootstepHandler* Footsteps = nullptr;
  MountedPlayerHandler* _MountedPlayerHandler = nullptr;

  void Awake() override;

  MountedPlayerHandler* GetMountedPlayerHandler() const { return _MountedPlayerHandler; }
  // After a rig or character change: the footstep handler of the rig now switched on.
  void ChangeFootstepHandler();
  bool IsPlayerMounted() const;
};

}  // namespace OmrikVault
