#pragma once
// Steers the animator of the realm's state-driven camera rig: boolean camera states (one set at
// a time) and camera triggers kept on a stack, so that a temporary camera (a climb, an
// interaction, a camera volume) gives the camera back to whatever was live under it.
#include <string>
#include <vector>

#include "base/OmrikSingleton.h"
#include "engine/anim/Animator.h"
#include "engine/vcam/StateDrivenCamera.h"

namespace OmrikVault {

class StateDrivenCameraManager : public OmrikSingleton<StateDrivenCameraManager> {
 public:
  static constexpr std::string_view cPlayerCamera = "PlayerCamera";

  engine::StateDrivenCamera* _StateDrivenCamera = nullptr;

  void Awake() override;

  // Every parameter false, then newState true. The trigger stack is left alone.
  void ChangeCameraState(std::string_view newState);
  // Pushes the name and fires its trigger.
  void SetCameraTrigger(std::string_view triggerName);
  // Removes the oldest occurrence of the name and fires the trigger now on top (nothing when
  // the stack is empty). A name not on the stack removes nothing and fires the top again.
  void EndCameraTrigger(std::string_view triggerName);

  const std::vector<std::string>& TriggerStack() const { return mPreviousStates; }
  engine::Animator* CameraAnimator() const;

 private:
  std::vector<std::string> mPreviousStates;
};

}  // namespace OmrikVault
