/*
 * Switches the nav mesh agent between walking and riding values, turns the yaw change of each
 * frame into a lean for the animator, and moves the rider between bike and ground. The component's
 * enabled flag doubles as the bike mode, and OnSwap flips it along with the jump pads. The
 * transition half works by trigger volume: entering it starts BikeCutscene, which hands one of the
 * two OnFinish methods to the animation behaviour. That method then reseats the rider, changes the
 * agent's speeds through MaxovarsBikeAnimation and flips offBike, which decides the direction of
 * the next cut scene.
 */
#include "realms/maxovars/MaxovarsBike.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/maxovars/MaxovarsJumpHandler.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/world/RealmTime.h"

namespace OmrikVault {
namespace {
float Yaw(const engine::Transform& t) { return t.rotation().eulerAngles().y; }
}  // namespace

// --- bike mode and lean ---

void MaxovarsBikeAnimation::Awake() {
  // The agent's own values are the walking ones. They must be read before SetOnBikeSpeed
  // overwrites them, because SetOnFootSpeed has no other source to restore from.
  if (_NavMeshAgent) {
    startingNavMeshAgentSpeed = _NavMeshAgent->speed();
    startingNavMeshAgentAngularSpeed = _NavMeshAgent->angularSpeed();
    startingNavMeshAgentStoppingDistance = _NavMeshAgent->stoppingDistance();
  }
  mPreviousEulerAngles = Yaw(transform());
  // Bike mode starts off; every swap toggles it.
  SetEnabled(false);
}

void MaxovarsBikeAnimation::OnSwap() {
  ToggleEnabled();
  ToggleInteractPoints();
}

void MaxovarsBikeAnimation::ToggleEnabled() {
  if (enabled()) {
    SetOnFootSpeed();
    SetEnabled(false);
  } else {
    SetEnabled(true);
    SetOnBikeSpeed();
  }
}

void MaxovarsBikeAnimation::ToggleInteractPoints() {
  // Each pad flips from its own current state, so pads that start out opposite trade places
  // instead of all ending up alike.
  for (engine::GameObject* pad : _JumpPoints)
    if (pad) pad->SetActive(!pad->activeInHierarchy());
}

void MaxovarsBikeAnimation::SetOnBikeSpeed() {
  if (_NavMeshAgent) {
    _NavMeshAgent->SetSpeed(_BikeSpeed);
    _NavMeshAgent->SetAngularSpeed(_BikeAngularSpeed);
    _NavMeshAgent->SetStoppingDistance(_BikeStoppingDistance);
  }
  // Drops a stop still waiting in the animator, which would otherwise play after the change of
  // speeds.
  if (_Animator) _Animator->ResetTrigger(cStopTrigger);
  engine::Log::Info("SetOnBikeSpeed()");
}

void MaxovarsBikeAnimation::SetOnFootSpeed() {
  if (_NavMeshAgent) {
    _NavMeshAgent->SetSpeed(startingNavMeshAgentSpeed);
    _NavMeshAgent->SetAngularSpeed(startingNavMeshAgentAngularSpeed);
    _NavMeshAgent->SetStoppingDistance(startingNavMeshAgentStoppingDistance);
  }
  if (_Animator) _Animator->ResetTrigger(cStopTrigger);
  engine::Log::Info("SetOnFootSpeed()");
}

float MaxovarsBikeAnimation::FormatRotation() const {
  float r = Yaw(transform()) - mPreviousEulerAngles;
  // Takes the short way round the circle: from 350 to 10 degrees the difference is -340, which
  // becomes a turn of 20.
  if (r > 180) r -= 360;
  else if (r < -180) r += 360;
  return r;
}

void MaxovarsBikeAnimation::Update() {
  if (!_NavMeshAgent) return;
  const float r = FormatRotation();
  // With _LeanSpeed at 0.5 and a frame of 0.02 s the step is 0.01, so going from upright (0.5) to
  // full lean (1) takes at least a second.
  const float step = _LeanSpeed * FrameDeltaTime();
  const engine::Vector3 towards = _NavMeshAgent->destination() - _NavMeshAgent->transform().position();
  const float d = towards.magnitude();
  // On top of the destination there is no direction to divide out, so the bike counts as heading
  // straight at it.
  const float dot = d > 1e-5f ? engine::Vector3::Dot(transform().forward(), towards / d) : 1.0f;
  // Maps a drift amount of 0..1 onto the dot product's range of -1..1: 0.9 gives 0.8, meaning that
  // within about 37 degrees of the destination the rider straightens up.
  dotProductCheck = -1 + 2 * _DriftAmount;
  // Straightening stops at 0.5 without overshooting, and values between 0.49 and 0.51 are left
  // alone.
  if (dot > dotProductCheck || d < _NavMeshAgent->stoppingDistance()) {
    // Heading at the destination, or arrived: upright again.
    if (blendValue > 0.51f) blendValue = std::max(blendValue - step, 0.5f);
    else if (blendValue < 0.49f) blendValue = std::min(blendValue + step, 0.5f);
  } else if (r > 0 && r > mPreviousRotation) {
    // Leaning grows only while the turn is getting sharper; a steady or easing turn holds the
    // present lean. The step is scaled by sharpness: 1.5 degrees in a frame gives half a step, 3
    // or more a whole one.
    blendValue = engine::Mathf::Clamp01(blendValue + step * engine::Mathf::Clamp01(r / cMaxRotationValue));
  } else if (r < 0 && r < mPreviousRotation) {
    blendValue = engine::Mathf::Clamp01(blendValue - step * engine::Mathf::Clamp01(-r / cMaxRotationValue));
  }
  if (_Animator) _Animator->SetFloat(cBlendTrigger, blendValue);
  // Stored only after FormatRotation has used the old yaw, ready for the next frame's difference.
  mPreviousEulerAngles = Yaw(transform());
  mPreviousRotation = r;

  // The stop plays once per ride, upright at the destination.
  const float speed = _NavMeshAgent->velocity().magnitude();
  // Two flags make the stop play once: speed sets moving only while resetStop is true, the stop
  // clears both, and only a near standstill (below 0.1) arms resetStop again.
  if (resetStop && speed > _VelocityToStartStoppingAnim) moving = true;
  if (moving && _NavMeshAgent->remainingDistance() < _AnimationStoppingDistance && blendValue > 0.45f &&
      blendValue < 0.55f) {
    // A paused stop is used up rather than postponed, since the flags are cleared either way.
    if (_Animator && !mPauseStopAnim) _Animator->SetTrigger(cStopTrigger);
    moving = false;
    resetStop = false;
  }
  if (speed < 0.1f) resetStop = true;
}

// --- getting off and on ---

void MaxovarsBrelindeBikeTransition::Start() {
  // The seat pose on the bike, relative to the parent, which OnFinishGetOnBike puts back.
  if (_BrelindeTransform) {
    brelindeStartingPosition = _BrelindeTransform->localPosition();
    brelindeStartingRotation = _BrelindeTransform->localRotation();
  }
}

void MaxovarsBrelindeBikeTransition::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("PlayerTrigger") || disableTriggerPoint) return;
  // Latched until the player leaves the volume, so one visit starts one cut scene even though the
  // rider ends it inside.
  disableTriggerPoint = true;
  if (offBike) StartRoutine(BikeCutscene("GetOnBike", false, [this] { OnFinishGetOnBike(); }), "BikeCutscene");
  else StartRoutine(BikeCutscene("GetOffBike", true, [this] { OnFinishGetOffBike(); }), "BikeCutscene");
}

void MaxovarsBrelindeBikeTransition::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject().CompareTag("PlayerTrigger")) disableTriggerPoint = false;
}

// blockerActiveState is true for the on-foot side and false for the bike side. onComplete runs
// when the animation behaviour fires it, not at the end of this routine. The string is taken by
// value because it must outlive the waits.
engine::Routine MaxovarsBrelindeBikeTransition::BikeCutscene(std::string animTrigger, bool blockerActiveState,
                                                             std::function<void()> onComplete) {
  if (!_MoveHandler || !_StartPosition) co_return;
  if (_AnimationBehaviour) _AnimationBehaviour->OnFinishAnimation = std::move(onComplete);
  _MoveHandler->DisablePlayerControl();
  _MoveHandler->SetNavMeshAgentDestination(_StartPosition->position());
  // With no stopping distance the player walks right up to the mark instead of halting short of
  // it.
  _MoveHandler->SetStoppingDistance(0);
  _MoveHandler->SetAngularSpeed(_MoveHandler->AngularSpeed() * 3);
  while (!_MoveHandler->HasReachedDestination()) co_await engine::NextFrame();

  if (_BrelindeAnimator) _BrelindeAnimator->SetTrigger(animTrigger);
  StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get();
  if (cameras) cameras->SetCameraTrigger(cCutSceneCamera);
  // Shadows change as the animation starts, blockers only once the player has control again.
  if (_ShadowWhenOnBike) _ShadowWhenOnBike->SetActive(!blockerActiveState);
  if (_ShadowWhenOnFoot) _ShadowWhenOnFoot->SetActive(blockerActiveState);
  co_await engine::Seconds(cCutSceneSeconds);

  _MoveHandler->SetAngularSpeed(_MoveHandler->AngularSpeed() / 3);
  _MoveHandler->EnablePlayerControl();
  if (_BlockerWhenOnBike) _BlockerWhenOnBike->SetActive(!blockerActiveState);
  if (_BlockerWhenOnFoot) _BlockerWhenOnFoot->SetActive(blockerActiveState);
  // The cut scene's camera ends, giving back the one under it: pushing the player's camera
  // again instead would grow the trigger stack by one with every ride.
  if ((cameras = StateDrivenCameraManager::Get())) cameras->EndCameraTrigger(cCutSceneCamera);
}

void MaxovarsBrelindeBikeTransition::OnFinishGetOffBike() {
  if (!_MoveHandler || !_BrelindeTransform) return;
  engine::Transform& player = _MoveHandler->transform();
  // The rider's world position is read before its local offset is cleared below; the other way
  // round the place where it stood would be lost.
  player.SetPosition(_BrelindeTransform->position());
  player.SetRotation(player.rotation() * engine::Quaternion::Euler(0, -90, 0));
  _BrelindeTransform->SetLocalPosition(engine::Vector3(0, 0, 0));
  _BrelindeTransform->SetLocalRotation(engine::Quaternion::identity);
  if (_BikeAnimation) _BikeAnimation->SetOnFootSpeed();
  _MoveHandler->Stop();
  offBike = true;
}

void MaxovarsBrelindeBikeTransition::OnFinishGetOnBike() {
  if (!_MoveHandler || !_BrelindeTransform) return;
  engine::Transform& player = _MoveHandler->transform();
  // Undoes the quarter turn made when getting off.
  player.SetRotation(player.rotation() * engine::Quaternion::Euler(0, 90, 0));
  // Measured before the seat pose returns: if the rider was at x = 4 and the seat puts it at x =
  // 5, the player shifts by -1.
  const engine::Vector3 before = _BrelindeTransform->position();
  _BrelindeTransform->SetLocalPosition(brelindeStartingPosition);
  _BrelindeTransform->SetLocalRotation(brelindeStartingRotation);
  // The rider keeps its place in the world: the player moves by what the rider moved.
  player.SetPosition(player.position() + (before - _BrelindeTransform->position()));
  if (_BikeAnimation) _BikeAnimation->SetOnBikeSpeed();
  _MoveHandler->Stop();
  offBike = false;
}

}  // namespace OmrikVault
