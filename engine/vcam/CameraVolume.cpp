/*
 * Counts tagged colliders entering and leaving, and overrides the camera's settings from the first
 * entry to the last exit.
 */
#include "engine/vcam/CameraVolume.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

void CameraVolume::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(tag)) return;
  // Only the step from 0 to 1 saves the settings; saving at a second entry would record the
  // volume's own priority as the original.
  if (++inside_ != 1) return;
  VirtualCamera* cam = camera();
  if (!cam) return;
  savedPriority_ = cam->priority;
  savedEnabled_ = cam->enabled();
  cam->priority = priority;
  cam->SetEnabled(true);
}

void CameraVolume::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag(tag) || inside_ == 0) return;
  if (--inside_ == 0) Release();
}

void CameraVolume::OnDisable() {
  if (inside_ > 0) Release();
  inside_ = 0;
}

void CameraVolume::Release() {
  VirtualCamera* cam = camera();
  if (!cam) return;
  cam->priority = savedPriority_;
  cam->SetEnabled(savedEnabled_);
}

}  // namespace engine
