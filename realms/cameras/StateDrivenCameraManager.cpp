/*
 * Drives one animator in two ways: ChangeCameraState sets a single boolean, while the trigger
 * calls keep a stack of names and fire whichever ends up on top. Awake must run first, as it finds
 * the camera and seeds the stack.
 */
#include "realms/cameras/StateDrivenCameraManager.h"

#include <algorithm>

namespace OmrikVault {

void StateDrivenCameraManager::Awake() {
  OmrikSingleton<StateDrivenCameraManager>::Awake();
  if (!_StateDrivenCamera) _StateDrivenCamera = GetComponent<engine::StateDrivenCamera>();
  mPreviousStates.clear();
  mPreviousStates.reserve(8);
  // The bottom entry gives the last EndCameraTrigger a camera to go back to.
  mPreviousStates.emplace_back(cPlayerCamera);
}

engine::Animator* StateDrivenCameraManager::CameraAnimator() const {
  if (_StateDrivenCamera && _StateDrivenCamera->animatedTarget()) return _StateDrivenCamera->animatedTarget();
  return GetComponent<engine::Animator>();
}

void StateDrivenCameraManager::ChangeCameraState(std::string_view newState) {
  engine::Animator* animator = CameraAnimator();
  if (!animator) return;
  for (int i = 0; i < animator->parameterCount(); ++i) animator->SetBool(animator->GetParameter(i).name, false);
  animator->SetBool(newState, true);
}

namespace {
// Fires one camera trigger: one asked for earlier in the same frame and not yet taken must not
// take the camera a frame later, after the stack has moved on.
void FireOnly(engine::Animator& animator, std::string_view triggerName) {
  for (int i = 0; i < animator.parameterCount(); ++i) {
    const engine::AnimatorControllerParameter& p = animator.GetParameter(i);
    if (p.type == engine::AnimatorControllerParameterType::Trigger) animator.ResetTrigger(p.name);
  }
  animator.SetTrigger(triggerName);
}
}  // namespace

void StateDrivenCameraManager::SetCameraTrigger(std::string_view triggerName) {
  mPreviousStates.emplace_back(triggerName);
  if (engine::Animator* animator = CameraAnimator()) FireOnly(*animator, triggerName);
}

// With PlayerCamera, A, B on the stack, ending A leaves PlayerCamera, B and fires B again; ending
// B then fires PlayerCamera.
void StateDrivenCameraManager::EndCameraTrigger(std::string_view triggerName) {
  auto it = std::find(mPreviousStates.begin(), mPreviousStates.end(), triggerName);
  if (it != mPreviousStates.end()) mPreviousStates.erase(it);
  if (mPreviousStates.empty()) return;
  // The top is fired even if its camera was already live.
  if (engine::Animator* animator = CameraAnimator()) FireOnly(*animator, mPreviousStates.back());
}

}  // namespace OmrikVault
