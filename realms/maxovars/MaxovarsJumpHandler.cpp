/*
 * Carries the player through a jump from the pad it steps on. OnTriggerEnter claims the shared
 * state and starts two routines side by side: JumpCutScene walks and turns the player and triggers
 * the animation, while FailsafeRoutine counts the time. The end of the animation state reaches
 * OnFinishJump, which lands the player and stops the failsafe; if that comes too late, the
 * failsafe stops the cut scene and restores control itself.
 */
#include "realms/maxovars/MaxovarsJumpHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/RealmTime.h"

namespace OmrikVault {
// EnteredJumpArea is the gate that keeps pads from starting a jump, PlayingJumpAnim tells the
// failsafe whether a jump is unfinished, and sJumpStart names the pad that owns both.
bool MaxovarsJumpHandler::EnteredJumpArea = false;
bool MaxovarsJumpHandler::PlayingJumpAnim = false;
engine::Handle<MaxovarsJumpHandler> MaxovarsJumpHandler::sJumpStart;

void MaxovarsAnimationTrigger::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  // Calling an empty std::function throws, so states that end with no handler set are passed over.
  if (auto* behaviour = animator.GetComponent<MaxovarsCharacterAnimationBehaviour>())
    if (behaviour->OnFinishAnimation) behaviour->OnFinishAnimation();
}

void MaxovarsJumpHandler::ResetSharedState() {
  EnteredJumpArea = false;
  PlayingJumpAnim = false;
  sJumpStart = nullptr;
}

// A pad that wakes while another living pad holds the state must leave that jump alone.
void MaxovarsJumpHandler::Awake() {
  // The pads of a freshly loaded realm start idle, whatever a realm left behind.
  if (!sJumpStart.IsAlive()) ResetSharedState();
}

void MaxovarsJumpHandler::OnDestroy() {
  // Only the owner resets; another pad's removal does not disturb a running jump.
  if (sJumpStart.Get() == this) ResetSharedState();
}

void MaxovarsJumpHandler::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player") || EnteredJumpArea) return;
  PlayerGlobals* player = PlayerGlobals::Get();
  if (!player || !player->MoveHandler) return;
  EnteredJumpArea = true;
  PlayingJumpAnim = true;
  sJumpStart = this;
  moveHandler = player->MoveHandler;
  // Fetched for each jump, as the active character can differ from last time. Both pointers may be
  // null, and the jump code checks for that.
  currentCharacterAnimator = player->AnimationHandler ? player->AnimationHandler->ActiveAnimator() : nullptr;
  currentCharacterJumpBehaviour =
      currentCharacterAnimator ? currentCharacterAnimator->GetComponent<MaxovarsCharacterAnimationBehaviour>() : nullptr;
  StopRoutine("JumpCutScene");
  StopRoutine("FailsafeRoutine");
  StartRoutine(JumpCutScene(), "JumpCutScene");
  StartRoutine(FailsafeRoutine(), "FailsafeRoutine");
}

void MaxovarsJumpHandler::OnTriggerExit(engine::Collider&) {
  // Leaving the starting pad keeps the gate shut during flight; leaving a different pad, such as
  // the landing one, opens it.
  if (sJumpStart.Get() != this) EnteredJumpArea = false;
}

engine::Routine MaxovarsJumpHandler::JumpCutScene() {
  if (!moveHandler || !_StartPosition || !_EndPosition) co_return;
  moveHandler->DisablePlayerControl();
  moveHandler->SetNavMeshAgentDestination(_StartPosition->position());
  // Saved before being overwritten, because both ways of ending the jump restore from here: an
  // angular speed of 200 becomes 600 for the walk, then 200 again.
  mStoppingDistance = moveHandler->StoppingDistance();
  mAngularSpeed = moveHandler->AngularSpeed();
  moveHandler->SetStoppingDistance(0);
  moveHandler->SetAngularSpeed(mAngularSpeed * 3);
  while (!moveHandler->HasReachedDestination()) co_await engine::NextFrame();

  engine::Transform& player = moveHandler->transform();
  while (true) {
    // The player turns towards _EndPosition but is tested against the start's forward, so that
    // forward must point along the line from start to end. At 10 radians per second a half turn
    // takes about 0.3 s.
    if (engine::Mathf::Approximately(engine::Vector3::Angle(player.forward(), _StartPosition->forward()), 0.0f)) {
      SetCameraTrigger("JumpCamera");
      if (_JumpCam && currentCharacterJumpBehaviour && currentCharacterJumpBehaviour->CameraFollowPoint)
        _JumpCam->SetFollow(&currentCharacterJumpBehaviour->CameraFollowPoint->gameObject());
      if (currentCharacterAnimator) {
        currentCharacterAnimator->SetTrigger("Jump");
        currentCharacterAnimator->ResetTrigger("Idle");
        currentCharacterAnimator->ResetTrigger("Run");
      }
      // Set only now, so that states ending during the walk do not count as the end of this jump.
      if (currentCharacterJumpBehaviour) currentCharacterJumpBehaviour->OnFinishAnimation = [this] { OnFinishJump(); };
      moveHandler->SetStoppingDistance(mStoppingDistance);
      moveHandler->SetAngularSpeed(mAngularSpeed);
      co_return;
    }
    const engine::Vector3 towards = _EndPosition->position() - _StartPosition->position();
    const engine::Vector3 facing =
        engine::Vector3::RotateTowards(player.forward(), towards, cTurnRadiansPerSecond * FrameDeltaTime(), 0.0f);
    // A vector of almost no length has no direction to look along.
    if (facing.sqrMagnitude() > 1e-8f) player.SetRotation(engine::Quaternion::LookRotation(facing.normalized()));
    co_await engine::NextFrame();
  }
}

void MaxovarsJumpHandler::OnFinishJump() {
  if (!moveHandler) return;
  if (_AnimationRig) {
    moveHandler->WarpTo(_AnimationRig->position());
    // With a rig the gate opens here; without one it stays shut until the player leaves the
    // landing pad.
    EnteredJumpArea = false;
  } else if (_EndPosition) {
    moveHandler->WarpTo(_EndPosition->position());
  }
  moveHandler->EnablePlayerControl();
  StopRoutine("FailsafeRoutine");
  SetCameraTrigger("PlayerCamera");
  PlayingJumpAnim = false;
  if (currentCharacterJumpBehaviour) currentCharacterJumpBehaviour->OnFinishAnimation = nullptr;
}

engine::Routine MaxovarsJumpHandler::FailsafeRoutine() {
  const float wait = _AnimationRig ? cFailsafeSecondsWithRig : cFailsafeSeconds;
  float waited = 0;
  while (waited < wait) {
    co_await engine::NextFrame();
    waited += FrameDeltaTime();
  }
  if (!PlayingJumpAnim) co_return;
  // Stopped first, or the cut scene could go on turning a player who has control again.
  StopRoutine("JumpCutScene");
  if (moveHandler) {
    moveHandler->SetStoppingDistance(mStoppingDistance);
    moveHandler->SetAngularSpeed(mAngularSpeed);
    moveHandler->EnablePlayerControl();
  }
  SetCameraTrigger("PlayerCamera");
  PlayingJumpAnim = false;
  // The player is not moved to the far end, so no exit from a landing pad can be counted on to
  // open the gate.
  EnteredJumpArea = false;
  // A jump trigger not yet consumed would otherwise play later.
  ResetCharacterTriggers();
}

void MaxovarsJumpHandler::SetCameraTrigger(std::string_view trigger) const {
  if (_CameraController)
    if (engine::Animator* animator = _CameraController->animatedTarget()) animator->SetTrigger(trigger);
}

void MaxovarsJumpHandler::ResetCharacterTriggers() const {
  if (!currentCharacterAnimator) return;
  currentCharacterAnimator->ResetTrigger("Jump");
  currentCharacterAnimator->ResetTrigger("Idle");
  currentCharacterAnimator->ResetTrigger("Run");
}

}  // namespace OmrikVault
