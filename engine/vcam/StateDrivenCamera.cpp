/*
 * Updates the enabled child cameras, lets the animator's state choose one, and gives out that
 * child's state, blended after a change, as this camera's own.
 */
#include "engine/vcam/StateDrivenCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace engine {

VirtualCamera* StateDrivenCamera::Pick() const {
  Animator* animator = animatedTarget();
  if (!animator) return live_.Get();
  const std::string_view state = animator->currentStateName();
  // A matching instruction ends the search even when its camera handle is empty; the caller then
  // falls back.
  for (const Instruction& i : instructions)
    if (i.state == state) return i.camera.Get();
  for (Transform* child : transform().children())
    if (child->gameObject().name() == state)
      if (auto* cam = child->gameObject().GetComponent<VirtualCamera>()) return cam;
  return live_.Get();
}

void StateDrivenCamera::UpdateCameraState(float deltaTime) {
  // The children of this camera are brought up to date here, not by the brain.
  std::vector<VirtualCamera*> children;
  for (Transform* child : transform().children())
    if (auto* cam = child->gameObject().GetComponent<VirtualCamera>(); cam && cam->isActiveAndEnabled())
      children.push_back(cam);
  for (VirtualCamera* cam : children) cam->UpdateCameraState(deltaTime);

  VirtualCamera* pick = Pick();
  if (pick && !pick->isActiveAndEnabled()) pick = nullptr;
  // With no usable pick, the current child stays if it is still enabled, else the first enabled
  // child takes over.
  if (!pick && !children.empty()) pick = live_.Get() && live_.Get()->isActiveAndEnabled() ? live_.Get() : children.front();
  if (pick != live_.Get()) {
    CameraBlendDefinition how = defaultBlend;
    for (const Instruction& i : instructions)
      if (i.camera.Get() == pick && i.customBlend) how = i.blend;
    // state_ holds the last blended view, so a change in mid-blend goes on from there. Right after
    // enabling, that view is stale, and fresh_ makes the change a cut.
    if (live_.Get() && !fresh_) blend_.Begin(state_, how);
    else blend_.active = false;
    live_ = pick;
  }
  if (VirtualCamera* cam = live_.Get()) state_ = blend_.Advance(cam->state(), deltaTime);
  fresh_ = false;
}

}  // namespace engine
