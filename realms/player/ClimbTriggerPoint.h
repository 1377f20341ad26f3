#pragma once
// The climbs of a scene: a trigger volume that starts a climb of the player who walks in (the
// player walks to the climb's start, hands its position to the rig, the rig plays the climb),
// a second volume that reports leaving for it, the climb's sound, and the two animator state
// behaviours that end a climb and clear the handler's animation flag.
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "realms/player/CharacterAnimationHandler.h"

namespace OmrikVault {

class CharacterAnimationClimbTriggerSound : public engine::Component {
 public:
  engine::AudioClipPtr _AudioClip;
  void PlayClip();
};

class CharacterAnimationClimbTriggerPoint : public engine::Component {
 public:
  engine::Transform* _ClimbStartPosition = nullptr;
  engine::Transform* _ClimbEndPosition = nullptr;  // optional
  ClimbAnimationsEnum _ClimbAnimation = ClimbAnimationsEnum::LeftCarnivalStairsClimbUp;
  std::vector<engine::GameObject*> _InteractionCircleToDisableOnClimb;
  std::vector<engine::GameObject*> _InteractionCircleToEnableAfterClimb;

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  CharacterAnimationClimbTriggerSound* mSound = nullptr;
};

// A second volume of a climb: leaving it reports for its trigger point.
class CharacterAnimationClimbTriggerPointHelper : public engine::Component {
 public:
  engine::Transform* _TriggerPoint = nullptr;
  void OnTriggerExit(engine::Collider& other) override;
};

// On the climb states of the player's animator: leaving the state ends the climb.
class OnChangeLeftClimbKestrowAnimState : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

// Leaving its state clears the player's AnimationInProgress.
class OnFinishPlayerAnimState : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace OmrikVault
