/*
 * Loads the player into the mount and then marks it as mounted; without a mount handler the flag
 * keeps its value.
 */
#include "realms/player/MountedPlayerHandler.h"

namespace OmrikVault {

void MountedPlayerHandler::WarpMountedPlayerTo(const engine::Vector3& returnPosition,
                                               const engine::Quaternion& returnRotation) {
  if (!MountNavHandler) return;
  MountNavHandler->LoadIntoMount(returnPosition, returnRotation);
  IsMounted = true;
}

}  // namespace OmrikVault
