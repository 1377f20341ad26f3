#pragma once
// Drives the animator of the player's active rig from the navigation agent: walk and idle flags
// by speed, one "Jump" per off-mesh link, replaceable walk and idle flags, the player's side of
// an interaction with a character (stop, turn, play a flag), and scripted climbs.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"

namespace OmrikVault {

// The four stair climbs; the member name is the animator trigger that plays the climb.
enum class ClimbAnimationsEnum {
  LeftCarnivalStairsClimbUp = 0,
  LeftCarnivalStairsClimbDown = 1,
  RightCarnivalStairsClimbUp = 2,
  RightCarnivalStairsClimbDown = 3,
};
std::string_view ClimbTriggerName(ClimbAnimationsEnum climb);

class CharacterAnimationHandler : public engine::Component {
 public:
  static constexpr std::string_view cDefaultIdle = "Idle";
  static constexpr std::string_view cDefaultWalk = "Walk";
  static constexpr std::string_view cRndInteraction = "RndInteraction";
  static constexpr std::string_view cJump = "Jump";

  // While true the per-frame update does nothing (the world-wrap boost).
  bool Pause = false;
  // While true a climb waits before it starts; cleared when the player's animation ends.
  bool AnimationInProgress = false;
  float _MinimumWalkAnimMagnitude = 1;
  engine::Animator* _DefaultAnimator = nullptr;

  void Start() override;
  void Update() override;

  engine::Animator* ActiveAnimator() const { return mAnimator; }
  void SetAnimator(engine::Animator* animator) { mAnimator = animator; }

  void StartSpecialWalkAnim(std::string_view animName);
  void EndSpecialWalkAnim(std::string_view animName);
  void StartSpecialIdleAnim(std::string_view animName) { mIdle = animName; }
  void EndSpecialIdleAnim() { mIdle = cDefaultIdle; }
  const std::string& CurrentWalkFlag() const { return mWalk; }
  const std::string& CurrentIdleFlag() const { return mIdle; }

  // Stops the player, switches its agent off and turns it about the vertical axis towards the
  // character while the interaction flag plays. Ignored while one is under way.
  void StartNpcInteraction(engine::Transform* npcTransform, std::string_view interactionAnim);
  // Ends an interaction under way; with none under way nothing changes.
  void EndNpcInteraction();
  bool IsInteracting() const { return mInteracting; }
  std::vector<std::string> GetInteractionVariants() const;

  // The camera trigger of a stair climb for the character now played.
  std::string GetCurrentPlayerString() const;

  void TriggerClimbAnimation(ClimbAnimationsEnum animation, engine::Transform* startClimbTrigger,
                             engine::Transform* startTransform, engine::Transform* endTransform,
                             std::vector<engine::GameObject*> objectsToDisableOnClimb,
                             std::vector<engine::GameObject*> objectsToEnableAfterClimb, std::function<void()> onAnimate);
  // Leaving a climb trigger other than the one that started the climb lets climbs start again.
  void ExitClimbTrigger(engine::Transform* climbTrigger);
  void EndofClimbAnimation();
  bool ClimbBlocked() const { return mClimbBlocked; }
  bool IsClimbing() const { return mClimbing; }

 private:
  engine::Routine ClimbRoutine(ClimbAnimationsEnum animation, engine::Handle<engine::GameObject> startTrigger,
                               engine::Handle<engine::GameObject> start, engine::Handle<engine::GameObject> end,
                               std::vector<engine::GameObject*> objectsToDisable, std::function<void()> onAnimate);

  engine::Animator* mAnimator = nullptr;
  engine::NavMeshAgent* mAgent = nullptr;
  std::string mIdle{cDefaultIdle};
  std::string mWalk{cDefaultWalk};
  bool mInteracting = false;
  bool mTurning = false;
  engine::Quaternion mTargetRotation;
  bool mJumpCooldown = false;
  engine::Handle<engine::GameObject> mClimbEnd;
  bool mHasClimbEnd = false;
  bool mClimbBlocked = false;
  bool mClimbing = false;
  engine::Handle<engine::GameObject> mClimbStartTrigger;
  std::vector<engine::Handle<engine::GameObject>> mEnableAfterClimb;
};

}  // namespace OmrikVault
