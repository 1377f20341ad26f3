/*
 * Steers the played character by touch and looks after the special cases round it: the return to a
 * saved position, jumps across links, warps, short boosts and climbs that move the rig alone.
 * Update turns a held touch into an agent destination, while scripted moves set OverrideInput so
 * that the touch does not replace them at once. FollowRig and StopFollowingRig belong together,
 * the second relying on the offset the first has measured.
 */
#include "realms/player/CharacterMoveHandler.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"
#include "frame/UiExtensions.h"
#include "realms/activities/ActivityManager.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterRigHandler.h"
#include "realms/player/MountedPlayerHandler.h"
#include "realms/player/PlayerGlobals.h"

namespace OmrikVault {

// Runs at each enabling, but SetStartPosition clears its request flag, so a saved position is used
// once.
void CharacterMoveHandler::OnEnable() { StartRoutine(StartPositionRoutine(), "StartPosition"); }

void CharacterMoveHandler::Start() {
  if (_NavMeshAgent) mNormalMovementSpeed = _NavMeshAgent->speed();
  mCamera = engine::Camera::main();
}

// SetStartPosition and what it calls need these managers, which may wake later than this
// component, so each is awaited in turn.
engine::Routine CharacterMoveHandler::StartPositionRoutine() {
  while (!PlayerGlobals::Get()) co_await engine::NextFrame();
  while (!RealmManager::Get()) co_await engine::NextFrame();
  while (!ActivityManager::Get()) co_await engine::NextFrame();
  while (!StateDrivenCameraManager::Get()) co_await engine::NextFrame();
  // A character swap on the same object places the player itself, at its own moment.
  for (const auto& c : gameObject().components())
    if (auto* other = dynamic_cast<BaseCharacterMoveHandler*>(c.get()); other && other != this) co_return;
  SetStartPosition();
}

void CharacterMoveHandler::Update() {
  if (!_NavMeshAgent || !_NavMeshAgent->isActiveAndEnabled()) return;
  if (engine::Input::GetMouseButton(0)) {
    if (BlockPlayerControl) return;
    if (OverrideInput) {
      OverrideInput = false;
      return;
    }
    if (UiMouseUtils::IsPointerOverUIElement()) return;
    SteerByTouch();
    // A touch that hit a wall stops the frame here too, which SteerByTouch has done.
  }
  UpdateJumpSpeed();
}

void CharacterMoveHandler::SteerByTouch() {
  // The main camera may not have existed at Start, or the one found may since be gone.
  if (!mCamera) mCamera = engine::Camera::main();
  if (!mCamera) return;
  const engine::Vector3 mouse = engine::Input::mousePosition();
  const engine::Ray ray = mCamera->ScreenPointToRay(engine::Vector2(mouse.x, mouse.y));
  engine::RaycastHit hit;
  // Walls are tested first, so a touch on a wall does not pick the ground behind it. The hit is
  // dropped to height 0: (3, 2.5, 7) sends the player to (3, 0, 7).
  if (engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, _WallLayer)) {
    _NavMeshAgent->SetDestination(engine::Vector3(hit.point.x, 0, hit.point.z));
    return;
  }
  if (engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, _ClickLayer)) _NavMeshAgent->SetDestination(hit.point);
}

void CharacterMoveHandler::UpdateJumpSpeed() {
  if (_NavMeshAgent->isOnOffMeshLink()) {
    // Worked out from the normal speed and not the current one, so repeating it each frame does
    // not compound.
    _NavMeshAgent->SetSpeed(_JumpSpeedModifier * mNormalMovementSpeed);
    // Lets the speed be restored once, on leaving the link; restoring it every frame would undo
    // ChangeWalkSpeed.
    mCrossingLink = true;
  } else if (mCrossingLink) {
    _NavMeshAgent->SetSpeed(mNormalMovementSpeed);
    mCrossingLink = false;
  }
}

// With no agent the player's own position stands in, as if already arrived.
engine::Vector3 CharacterMoveHandler::CurrentDestination() const {
  return _NavMeshAgent ? _NavMeshAgent->destination() : transform().position();
}
float CharacterMoveHandler::StoppingDistance() const { return _NavMeshAgent ? _NavMeshAgent->stoppingDistance() : 0; }
void CharacterMoveHandler::SetStoppingDistance(float d) {
  if (_NavMeshAgent) _NavMeshAgent->SetStoppingDistance(d);
}
float CharacterMoveHandler::AngularSpeed() const { return _NavMeshAgent ? _NavMeshAgent->angularSpeed() : 0; }
void CharacterMoveHandler::SetAngularSpeed(float degreesPerSecond) {
  if (_NavMeshAgent) _NavMeshAgent->SetAngularSpeed(degreesPerSecond);
}

// Aims the agent at its own place, which ends the walk but leaves the agent switched on.
void CharacterMoveHandler::Stop() {
  if (_NavMeshAgent) _NavMeshAgent->SetDestination(transform().position());
}

// Takes the nearest point on the navigation mesh within the search radius, or the position as
// given when there is none. With no enabled agent, the transform is moved directly.
void CharacterMoveHandler::WarpTo(const engine::Vector3& position) {
  engine::NavMeshHit hit;
  const engine::Vector3 target =
      engine::NavMesh::SamplePosition(position, hit, cWarpSearchRadius, engine::NavMesh::AllAreas) ? hit.position : position;
  if (_NavMeshAgent && _NavMeshAgent->isActiveAndEnabled())
    _NavMeshAgent->Warp(target);
  else
    transform().SetPosition(target);
}

void CharacterMoveHandler::AdjustNavMeshAgentDestination(const engine::Vector3& adjustment) {
  // A warp has dropped the path; the destination asked for is still known.
  if (_NavMeshAgent) _NavMeshAgent->SetDestination(_NavMeshAgent->destination() + adjustment);
  OverrideInput = true;
}

void CharacterMoveHandler::AccelerationBoost() {
  if (isActiveAndEnabled()) StartRoutine(BoostRoutine(), "AccelerationBoost");
}

engine::Routine CharacterMoveHandler::BoostRoutine() {
  constexpr float kUnlimited = std::numeric_limits<float>::max();
  if (!_NavMeshAgent) co_return;
  // A boost started during another finds the unlimited value already set; saving that would make
  // it the character's normal acceleration for good.
  if (_NavMeshAgent->acceleration() != kUnlimited) mCharacterAcceleration = _NavMeshAgent->acceleration();
  _NavMeshAgent->SetAcceleration(kUnlimited);
  PlayerGlobals* player = PlayerGlobals::Get();
  if (player && player->AnimationHandler) player->AnimationHandler->Pause = true;
  co_await engine::Seconds(cBoostSeconds);
  _NavMeshAgent->SetAcceleration(mCharacterAcceleration);
  // Fetched again because the player may have changed or gone during the wait.
  player = PlayerGlobals::Get();
  if (player && player->AnimationHandler) player->AnimationHandler->Pause = false;
}

void CharacterMoveHandler::SetStartPosition() {
  ActivityManager* activity = ActivityManager::Get();
  if (!activity || !activity->ReturnPlayerToSavedPosition) return;
  // Cleared before any of the ways out below, so that a later enabling does not move the player
  // again.
  activity->ReturnPlayerToSavedPosition = false;
  PlayerGlobals* player = PlayerGlobals::Get();
  MountedPlayerHandler* mount = player ? player->GetMountedPlayerHandler() : nullptr;
  // A mounted return places player and mount together and skips the rig change and the warp on
  // foot.
  if (mount && activity->IsPlayerMounted) {
    mount->WarpMountedPlayerTo(activity->ReturnPosition, activity->ReturnRotation);
    return;
  }
  CharacterRigHandler* rigs = player ? player->RigHandler : nullptr;
  if (activity->RigIndexBeforeActivity == 1 && rigs) {
    rigs->CurrentRigIndex = 0;
    rigs->ChangeRig();
  }
  WarpTo(activity->ReturnPosition);
}

void CharacterMoveHandler::FollowRig() {
  // Rig minus player, in world space. The agent is then switched off so that it does not pull the
  // player along while the animation moves the rig.
  if (PlayerRigTransform) RigPositionDifference = PlayerRigTransform->position() - transform().position();
  DisableMovement();
}

void CharacterMoveHandler::StopFollowingRig() {
  if (PlayerRigTransform) {
    const engine::Vector3 rigAt = PlayerRigTransform->position();
    // Solves the same offset for the player: a rig at (5, 3, 2) with offset (0, 1, 0) puts the
    // player at (5, 2, 2).
    transform().SetPosition(rigAt - RigPositionDifference);
    // The rig is a child of the player: keep it where the climb left it in the world.
    PlayerRigTransform->SetPosition(rigAt);
  }
  // Comes last, so the agent starts again from the player's new position.
  EnableMovement();
}

}  // namespace OmrikVault
