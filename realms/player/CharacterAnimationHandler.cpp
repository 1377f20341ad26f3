/*
 * Turns the agent's movement into animator flags each frame and runs interactions and stair climbs
 * on top of that. A climb passes through TriggerClimbAnimation, which walks the player to the
 * start, ClimbRoutine, which plays it, and EndofClimbAnimation, which puts player and rig back
 * together. mClimbBlocked holds from the request until a trigger other than the starting one is
 * left, while mClimbing covers just the animated part. The move handler is fetched from
 * PlayerGlobals at each use, so its absence is handled on the spot.
 */
#include "realms/player/CharacterAnimationHandler.h"

#include "realms/activities/ActivityManager.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/RealmTime.h"

namespace OmrikVault {

std::string_view ClimbTriggerName(ClimbAnimationsEnum climb) {
  switch (climb) {
    case ClimbAnimationsEnum::LeftCarnivalStairsClimbUp: return "LeftCarnivalStairsClimbUp";
    case ClimbAnimationsEnum::LeftCarnivalStairsClimbDown: return "LeftCarnivalStairsClimbDown";
    case ClimbAnimationsEnum::RightCarnivalStairsClimbUp: return "RightCarnivalStairsClimbUp";
    case ClimbAnimationsEnum::RightCarnivalStairsClimbDown: return "RightCarnivalStairsClimbDown";
  }
  // Reached just for a value outside the four members, such as one cast from an integer.
  return "LeftCarnivalStairsClimbUp";
}

namespace {
CharacterMoveHandler* MoveHandler() {
  PlayerGlobals* player = PlayerGlobals::Get();
  return player ? player->MoveHandler : nullptr;
}
}  // namespace

void CharacterAnimationHandler::Start() {
  // An animator given through SetAnimator before Start wins over the default.
  if (!mAnimator) mAnimator = _DefaultAnimator;
  mAgent = GetComponent<engine::NavMeshAgent>();
}

void CharacterAnimationHandler::Update() {
  if (Pause) return;
  if (mAgent && mAnimator) {
    const float s = mAgent->velocity().magnitude();
    // The two tests are opposites, so one flag is on and the other off: with the default threshold
    // of 1, a speed of 1 walks and 0.9 idles.
    mAnimator->SetBool(mWalk, s >= _MinimumWalkAnimMagnitude);
    mAnimator->SetBool(mIdle, s < _MinimumWalkAnimMagnitude);
  }
  // Each frame covers a share of the angle still left, so the turn slows as it nears the target: a
  // frame of 0.02 seconds covers 4 percent. It goes on until EndNpcInteraction.
  if (mTurning)
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), mTargetRotation, 2 * FrameDeltaTime()));
  if (mAgent) {
    // The trigger fires on the first frame on a link; the cooldown then holds until the agent is
    // off it, so a long crossing does not jump again.
    if (!mAgent->isOnOffMeshLink()) {
      mJumpCooldown = false;
    } else if (!mJumpCooldown) {
      if (mAnimator) mAnimator->SetTrigger(cJump);
      mJumpCooldown = true;
    }
  }
}

void CharacterAnimationHandler::StartSpecialWalkAnim(std::string_view animName) {
  // Update writes just the flag named by mWalk, so the old one must be cleared before the name
  // changes or it would stay on.
  if (mAnimator) mAnimator->SetBool(mWalk, false);
  mWalk = animName;
}

// The name passed in is not looked at: whichever walk flag is current gives way to the default.
void CharacterAnimationHandler::EndSpecialWalkAnim(std::string_view) {
  if (mAnimator) mAnimator->SetBool(mWalk, false);
  mWalk = cDefaultWalk;
}

void CharacterAnimationHandler::StartNpcInteraction(engine::Transform* npcTransform, std::string_view interactionAnim) {
  if (mInteracting) return;
  mInteracting = true;
  // Comes before DisableMovement, since a disabled agent would skip this block.
  if (mAgent && mAgent->isActiveAndEnabled()) {
    mAgent->SetDestination(transform().position());
    mAgent->SetIsStopped(true);
  }
  if (CharacterMoveHandler* move = MoveHandler()) move->DisableMovement();
  if (npcTransform) {
    engine::Vector3 look = npcTransform->position() - transform().position();
    engine::Quaternion q = engine::Quaternion::LookRotation(look);
    // A turn about the vertical axis only.
    q.x = 0;
    q.z = 0;
    mTargetRotation = engine::Quaternion::Normalize(q);
    mTurning = true;
  }
  if (mAnimator) mAnimator->SetBool(interactionAnim, true);
}

void CharacterAnimationHandler::EndNpcInteraction() {
  // Keeps an unmatched call from switching on an agent that something else has switched off.
  if (!mInteracting) return;
  if (CharacterMoveHandler* move = MoveHandler()) move->EnableMovement();
  mTurning = false;
  if (mAgent) mAgent->SetIsStopped(false);
  mInteracting = false;
}

std::vector<std::string> CharacterAnimationHandler::GetInteractionVariants() const {
  std::vector<std::string> names;
  if (!mAnimator) return names;
  for (int i = 0; i < mAnimator->parameterCount(); ++i) {
    const std::string& name = mAnimator->GetParameter(i).name;
    // The text may stand anywhere in the name, so "RndInteraction2" counts too.
    if (name.find(cRndInteraction) != std::string::npos) names.push_back(name);
  }
  return names;
}

// Either sign is enough: character index 1, or "Ke" in the name of the animator's object, upper
// and lower case as written. The climb asks once to push the camera and again to end it, so the
// answer has to stay the same in between.
std::string CharacterAnimationHandler::GetCurrentPlayerString() const {
  ActivityManager* activity = ActivityManager::Get();
  if ((activity && activity->CurrentCharacterIndex == 1) ||
      (mAnimator && mAnimator->gameObject().name().find("Ke") != std::string::npos))
    return "StairClimbCameraKe";
  return "StairClimbCameraOskor";
}

void CharacterAnimationHandler::TriggerClimbAnimation(ClimbAnimationsEnum animation, engine::Transform* startClimbTrigger,
                                                      engine::Transform* startTransform, engine::Transform* endTransform,
                                                      std::vector<engine::GameObject*> objectsToDisableOnClimb,
                                                      std::vector<engine::GameObject*> objectsToEnableAfterClimb,
                                                      std::function<void()> onAnimate) {
  if (mClimbBlocked) return;
  mClimbBlocked = true;
  // Remembered now, not when the climb itself starts: leaving the start trigger on the way to
  // the climb's start must keep the block like leaving it during the climb.
  mClimbStartTrigger = startClimbTrigger ? &startClimbTrigger->gameObject() : nullptr;
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->SetCameraTrigger(GetCurrentPlayerString());
  CharacterMoveHandler* move = MoveHandler();
  if (move) {
    // Touches are blocked for the walk to the start as well; the scripted destination below still
    // gets through.
    move->DisablePlayerControl();
    if (startTransform) move->SetNavMeshAgentDestination(startTransform->position());
  }
  mEnableAfterClimb.clear();
  // The list outlives this call until the climb ends, so it holds handles that are checked again
  // before use.
  for (engine::GameObject* go : objectsToEnableAfterClimb) mEnableAfterClimb.emplace_back(go);
  auto handleOf = [](engine::Transform* t) { return engine::Handle<engine::GameObject>(t ? &t->gameObject() : nullptr); };
  StartRoutine(ClimbRoutine(animation, handleOf(startClimbTrigger), handleOf(startTransform), handleOf(endTransform),
                            std::move(objectsToDisableOnClimb), std::move(onAnimate)),
               "Climb");
}

engine::Routine CharacterAnimationHandler::ClimbRoutine(ClimbAnimationsEnum animation,
                                                        engine::Handle<engine::GameObject> startTrigger,
                                                        engine::Handle<engine::GameObject> start,
                                                        engine::Handle<engine::GameObject> end,
                                                        std::vector<engine::GameObject*> objectsToDisable,
                                                        std::function<void()> onAnimate) {
  // The walk to the start: its path is searched in this frame's navigation step.
  co_await engine::NextFrame();
  // The handler is looked up again on each pass because it may go away during the wait; the climb
  // then goes ahead without the walk.
  for (;;) {
    CharacterMoveHandler* move = MoveHandler();
    if (!move || move->HasReachedDestination()) break;
    co_await engine::NextFrame();
  }
  while (AnimationInProgress) co_await engine::NextFrame();
  mClimbStartTrigger = startTrigger;
  mClimbEnd = end;
  // Records whether an end existed when the climb began; EndofClimbAnimation also checks that it
  // still does.
  mHasClimbEnd = end.Get() != nullptr;
  // Set this late so that an EndofClimbAnimation call during the walk is ignored.
  mClimbing = true;
  if (engine::GameObject* s = start.Get()) {
    // The walk may stop a little short, so the player is put exactly on the start.
    transform().SetPosition(s->transform().position());
    transform().SetRotation(s->transform().rotation());
  }
  // Must follow the placement and precede the animation: it measures the rig's offset from the
  // player while the rig is still at rest.
  if (CharacterMoveHandler* move = MoveHandler()) move->FollowRig();
  if (mAnimator) mAnimator->SetTrigger(ClimbTriggerName(animation));
  for (engine::GameObject* go : objectsToDisable)
    if (go) go->SetActive(false);
  if (onAnimate) onAnimate();
}

void CharacterAnimationHandler::ExitClimbTrigger(engine::Transform* climbTrigger) {
  // Leaving the starting trigger keeps the block, so the same climb cannot begin again midway. A
  // null trigger lifts it.
  if (!climbTrigger || &climbTrigger->gameObject() != mClimbStartTrigger.Get()) mClimbBlocked = false;
}

void CharacterAnimationHandler::EndofClimbAnimation() {
  // A second call for the same climb does nothing.
  if (!mClimbing) return;
  mClimbing = false;
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->EndCameraTrigger(GetCurrentPlayerString());
  CharacterMoveHandler* move = MoveHandler();
  if (move) move->EnablePlayerControl();
  engine::GameObject* end = mClimbEnd.Get();
  // With an end, the player is moved there and the rig is set back on it; without one, the player
  // is brought to where the animation left the rig.
  if (mHasClimbEnd && end) {
    transform().SetPosition(end->transform().position());
    transform().SetRotation(end->transform().rotation());
    if (move) {
      // The rig goes back to its place on the player; the climb has carried the player itself.
      if (move->PlayerRigTransform) move->PlayerRigTransform->SetPosition(transform().position() + move->RigPositionDifference);
      move->EnableMovement();
    }
  } else if (move) {
    move->StopFollowingRig();
  }
  for (auto& handle : mEnableAfterClimb)
    if (engine::GameObject* go = handle.Get()) go->SetActive(true);
  mEnableAfterClimb.clear();
}

}  // namespace OmrikVault
