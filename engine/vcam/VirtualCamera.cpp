/*
 * Keeps the shared list of enabled cameras and works out each one's placement from its targets.
 * The transform is also the memory of the damping: an update starts from where the object stands,
 * so moving it elsewhere shifts the next step.
 */
#include "engine/vcam/VirtualCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/vcam/StateDrivenCamera.h"

namespace engine {
namespace {
std::vector<VirtualCamera*>& Live() {
  static std::vector<VirtualCamera*> list;
  return list;
}
std::uint64_t gNextOrder = 1;
}  // namespace

VirtualCamera::~VirtualCamera() { std::erase(Live(), this); }

void VirtualCamera::OnEnable() {
  // Erasing first prevents a duplicate entry. The new order number is higher than those given
  // before, which wins ties of priority.
  std::erase(Live(), this);
  Live().push_back(this);
  liveOrder_ = gNextOrder++;
  fresh_ = true;
}

void VirtualCamera::OnDisable() { std::erase(Live(), this); }

const std::vector<VirtualCamera*>& VirtualCamera::allLive() { return Live(); }

StateDrivenCamera* VirtualCamera::parentCamera() const {
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<StateDrivenCamera>() : nullptr;
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
  Transform& self = transform();
  Vector3 position = self.position();
  Quaternion rotation = self.rotation();
  if (GameObject* target = follow()) {
    const Vector3 want = target->transform().position() + followOffset;
    if (fresh_) {
      position = want;
    } else {
      // With damping 1 and deltaTime 0.1 the factor is 1 - exp(-0.46), about 0.37: a lag of 10
      // shrinks to 6.3, and a soft zone of 5 then cuts it to 5.
      position.x += (want.x - position.x) * DampFactor(followDamping.x, deltaTime);
      position.y += (want.y - position.y) * DampFactor(followDamping.y, deltaTime);
      position.z += (want.z - position.z) * DampFactor(followDamping.z, deltaTime);
      if (!unlimitedSoftZone) {
        position.x = Mathf::Clamp(position.x, want.x - softZone.x, want.x + softZone.x);
        position.y = Mathf::Clamp(position.y, want.y - softZone.y, want.y + softZone.y);
        position.z = Mathf::Clamp(position.z, want.z - softZone.z, want.z + softZone.z);
      }
    }
  }
  if (GameObject* target = lookAt()) {
    // Aims from the position just worked out, not last frame's. Too short a distance gives no
    // direction, so the rotation is kept.
    const Vector3 towards = target->transform().position() + lookAtOffset - position;
    if (towards.sqrMagnitude() > 1e-8f) {
      const Quaternion want = Quaternion::LookRotation(towards.normalized());
      rotation = fresh_ ? want : Quaternion::Slerp(rotation, want, DampFactor(lookAtDamping, deltaTime));
    }
  }
  if (follow()) self.SetPosition(position);
  if (lookAt()) self.SetRotation(rotation);
  state_ = {position, rotation, fieldOfView};
  fresh_ = false;
}

}  // namespace engine
