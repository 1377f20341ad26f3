#pragma once
// The player's side of a mount (a boat): whether the player rides and how to load it back in.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

// Implemented by a mount: puts the player into it at that place and facing.
class IMountNavHandler {
 public:
  virtual ~IMountNavHandler() = default;
  virtual void LoadIntoMount(const engine::Vector3& position, const engine::Quaternion& rotation) = 0;
};

class MountedPlayerHandler : public engine::Component {
 public:
  bool IsMounted = false;
  IMountNavHandler* MountNavHandler = nullptr;

  // Into the mount at the return point; without a mount handler nothing happens.
  void WarpMountedPlayerTo(const engine::Vector3& returnPosition, const engine::Quaternion& returnRotation);
};

}  // namespace OmrikVault
