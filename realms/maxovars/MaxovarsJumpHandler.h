#pragma once
// Maxovars' jump pads: a pad's volume sends the player to its start, turns it towards the far
// end and plays the jump; the animation's end puts the player at the far end (or where the
// jump's rig landed). All pads share one state, so the pad at the landing side stays quiet while
// the player lands in it. A jump that never lines up is given up after 5 s (7 s with a rig).
#include <functional>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "engine/vcam/VirtualCamera.h"

namespace OmrikVault {

class CharacterMoveHandler;

// On each character's animator object: what to do when its current animation state ends.
class MaxovarsCharacterAnimationBehaviour : public engine::Component {
 public:
  std::function<void()> OnFinishAnimation;
  engine::Transform* CameraFollowPoint = nullptr;
};

// Placed on animator states: their end calls the character's OnFinishAnimation.
class MaxovarsAnimationTrigger : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

class MaxovarsJumpHandler : public engine::Component {
 public:
  static constexpr float cFailsafeSeconds = 5.0f;
  static constexpr float cFailsafeSecondsWithRig = 7.0f;
  static constexpr float cTurnRadiansPerSecond = 10.0f;

  engine::Transform* _StartPosition = nullptr;
  engine::Transform* _EndPosition = nullptr;
  engine::Transform* _AnimationRig = nullptr;
  engine::StateDrivenCamera* _CameraController = nullptr;
  engine::VirtualCamera* _JumpCam = nullptr;

  // Shared by every pad of the realm.
  static bool EnteredJumpArea;
  static bool PlayingJumpAnim;
  static MaxovarsJumpHandler* JumpStart() { return sJumpStart.Get(); }
  // Back to idle: a realm left mid-jump must not leave every pad dead when it opens again.
  static void ResetSharedState();

  void Awake() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnFinishJump();

 private:
  engine::Routine JumpCutScene();
  engine::Routine FailsafeRoutine();
  void SetCameraTrigger(std::string_view trigger) const;
  void ResetCharacterTriggers() const;

  static engine::Handle<MaxovarsJumpHandler> sJumpStart;

  CharacterMoveHandler* moveHandler = nullptr;
  engine::Animator* currentCharacterAnimator = nullptr;
  MaxovarsCharacterAnimationBehaviour* currentCharacterJumpBehaviour = nullptr;
  float mStoppingDistance = 0;
  float mAngularSpeed = 0;
};

}  // namespace OmrikVault
