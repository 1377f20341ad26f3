#pragma once
// A virtual camera: a placement and lens for the real camera, which the camera brain on the
// main camera takes from the highest-priority live virtual camera (the most recently enabled one
// among equals). It follows a target at an offset in world space and looks at a target, each
// with damping; without targets its own transform is its placement. A virtual camera placed
// below a state-driven camera belongs to it and is not picked by the brain on its own.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/vcam/CameraBlend.h"

namespace engine {

class GameObject;
class StateDrivenCamera;

class VirtualCamera : public Component {
 public:
  ~VirtualCamera() override;
  void OnEnable() override;
  void OnDisable() override;

  int priority = 10;
  float fieldOfView = 40;
  Vector3 followOffset{0, 6, -10};
  // The framing body: how the camera trails where the follow offset puts it. Damping is in
  // seconds per axis (X, Y, Z; 0 follows at once). The soft zone is how far, per axis, the camera
  // may lag behind; the damping works inside it, and at its edge the camera is held to it. An
  // unlimited soft zone lets the damping alone set the lag (a camera eased across a long jump).
  Vector3 followDamping{1, 1, 1};
  Vector3 softZone{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
  bool unlimitedSoftZone = false;
  float lookAtDamping = 0.5f;      // seconds
  // Added to the look-at target's position, in world space: the point looked at does not turn
  // with the target, so the target stays in the picture whichever way it faces.
  Vector3 lookAtOffset{0, 0, 0};

  GameObject* follow() const { return follow_.Get(); }
  void SetFollow(GameObject* target) { follow_ = target; }
  GameObject* lookAt() const { return lookAt_.Get(); }
  void SetLookAt(GameObject* target) { lookAt_ = target; }

  // The placement worked out by the last update.
  const CameraState& state() const { return state_; }
  // Moves towards the targets by one frame (snapping on the first update after enabling).
  virtual void UpdateCameraState(float deltaTime);
  // Jumps to where the targets put it, without damping.
  void Snap() { fresh_ = true; }

  // The state-driven camera this one belongs to, if any.
  StateDrivenCamera* parentCamera() const;
  // Live cameras: enabled and active, in the order they became live.
  static const std::vector<VirtualCamera*>& allLive();
  std::uint64_t liveOrder() const { return liveOrder_; }

 protected:
  CameraState state_;
  bool fresh_ = true;

 private:
  Handle<GameObject> follow_;
  Handle<GameObject> lookAt_;
  std::uint64_t liveOrder_ = 0;
};

}  // namespace engine
