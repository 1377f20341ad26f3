/*
 * Maps the player's position to a camera state and sends the matching parameter name to
 * StateDrivenCameraManager. Update feeds Check, which calls SetState only on a change. Check has
 * no branch for InteractionCamera, so that state holds until a caller sets another.
 */
#include "realms/cameras/RigcamRealmManager.h"

#include "realms/cameras/StateDrivenCameraManager.h"

namespace OmrikVault {

void RigcamRealmManager::Start() { SetState(CameraState::Player); }

void RigcamRealmManager::SetState(CameraState state) {
  mCurrentState = state;
  StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get();
  if (!cameras) return;
  switch (state) {
    case CameraState::Player: cameras->ChangeCameraState("PlayerCamera"); break;
    case CameraState::TopCamera: cameras->ChangeCameraState("TopCamera"); break;
    case CameraState::BottomCamera: cameras->ChangeCameraState("BottomCamera"); break;
    case CameraState::InteractionCamera: cameras->ChangeCameraState("InteractionCamera"); break;
  }
}

void RigcamRealmManager::Update() {
  if (!_PlayerTransform) return;
  const engine::Vector3 p = _PlayerTransform->position();
  Check(p.x, p.z);
}

void RigcamRealmManager::Check(float x, float z) {
  const bool inBand = _LeftXPosition < x && x < _RightXPosition;
  if (mCurrentState == CameraState::Player && inBand) {
    if (z > _TopZPosition) SetState(CameraState::TopCamera);
    if (z < _BottomZPosition) SetState(CameraState::BottomCamera);
  }
  // A return passes through Player for one check: with top 10 and bottom 2, a jump inside the band
  // from z 12 to z 1 gives Player now and BottomCamera on the next call.
  if (mCurrentState == CameraState::TopCamera && (z < _TopZPosition || x < _LeftXPosition || x > _RightXPosition))
    SetState(CameraState::Player);
  if (mCurrentState == CameraState::BottomCamera && (z > _BottomZPosition || x < _LeftXPosition || x > _RightXPosition))
    SetState(CameraState::Player);
}

void RigcamPlayerFollow::Update() {
  if (!_PlayerTransform) return;
  const engine::Vector3 p = _PlayerTransform->position();
  transform().SetPosition(engine::Vector3(p.x, p.y + yOffset, transform().position().z));
}

}  // namespace OmrikVault
