/*
 * Turns colliders entering and leaving a volume into a push on StateDrivenCameraManager's trigger
 * stack and a matching removal. Both classes do nothing to the cameras when no manager exists. The
 * one-way volume also keeps an armed flag, which moves in step with its two colliders.
 */
#include "realms/cameras/RealmCameraTrigger.h"

#include "engine/core/GameObject.h"
#include "realms/cameras/StateDrivenCameraManager.h"

namespace OmrikVault {

std::string RealmCameraTrigger::TriggerName() const {
  return _TriggerString.empty() ? gameObject().name() : _TriggerString;
}

void RealmCameraTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->SetCameraTrigger(TriggerName());
}

void RealmCameraTrigger::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->EndCameraTrigger(TriggerName());
}

// Sets the two colliders opposite to each other and arms the volume, since Swap only flips what it
// finds.
void RealmCameraOneWayTrigger::OnEnable() {
  triggerCamera = true;
  if (CameraCollider) CameraCollider->SetEnabled(true);
  if (ResetCollider) ResetCollider->SetEnabled(false);
}

void RealmCameraOneWayTrigger::Swap() {
  if (CameraCollider) CameraCollider->SetEnabled(!CameraCollider->enabled());
  if (ResetCollider) ResetCollider->SetEnabled(!ResetCollider->enabled());
  triggerCamera = !triggerCamera;
}

void RealmCameraOneWayTrigger::OnTriggerEnter(engine::Collider& other) {
  if (&other != _CharacterToEnableThisTo || !triggerCamera) return;
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->SetCameraTrigger(gameObject().name());
}

void RealmCameraOneWayTrigger::OnTriggerExit(engine::Collider& other) {
  if (&other != _CharacterToEnableThisTo) return;
  if (triggerCamera)
    if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->EndCameraTrigger(gameObject().name());
  // Runs on each exit of the chosen collider: the first ends the camera and disarms, the next
  // fires nothing and arms again.
  Swap();
}

}  // namespace OmrikVault
