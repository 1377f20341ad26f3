/*
 * Finds the player's handlers below its root object on waking and keeps plain pointers to them,
 * null where none was found, so callers test before use.
 */
#include "realms/player/PlayerGlobals.h"

#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/CharacterRigHandler.h"
#include "realms/player/FootstepHandler.h"
#include "realms/player/MountedPlayerHandler.h"

namespace OmrikVault {

void PlayerGlobals::Awake() {
  OmrikSingleton<PlayerGlobals>::Awake();
  MoveHandler = gameObject().GetComponentInChildren<CharacterMoveHandler>();
  AnimationHandler = gameObject().GetComponentInChildren<CharacterAnimationHandler>();
  RigHandler = gameObject().GetComponentInChildren<CharacterRigHandler>();
  Footsteps = gameObject().GetComponentInChildren<FootstepHandler>();
  // A handler assigned beforehand is kept; the others are overwritten by the search.
  if (!_MountedPlayerHandler) _MountedPlayerHandler = gameObject().GetComponentInChildren<MountedPlayerHandler>();
}

// Call it after the new rig is switched on, as ChangeRig does, or the search finds the old rig's
// handler.
void PlayerGlobals::ChangeFootstepHandler() { Footsteps = gameObject().GetComponentInChildren<FootstepHandler>(); }

bool PlayerGlobals::IsPlayerMounted() const { return _MountedPlayerHandler && _MountedPlayerHandler->IsMounted; }

}  // namespace OmrikVault
