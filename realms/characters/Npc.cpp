/*
 * Runs the wandering, crowd spawning and press-to-interact behaviour of the realm characters. A
 * walker alternates between a countdown and a walk on the navigation mesh; nearness of the player
 * or a door cuts into that cycle. A walker that reaches its door hands the door to NpcSpawner,
 * which later brings out a replacement and reopens it. The interaction components wait for the
 * player to come close, stop the walker, turn it, switch cameras and undo their part in a timed
 * routine.
 */
#include "realms/characters/Npc.h"

#include <algorithm>
#include <limits>

#include "base/Extensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Renderer.h"
#include "realms/cameras/RigcamRealmManager.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {
namespace {

// Without a running engine the step is 0, so countdowns and turns stand still.
float DeltaTime() {
  const engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

// Takes its bounds in either order; AvoidingTarget relies on this near the edge of the area.
float RandomBetween(float a, float b) { return engine::Random::Shared().Range(std::min(a, b), std::max(a, b)); }

engine::Transform* PlayerTransform() {
  PlayerGlobals* player = PlayerGlobals::Get();
  return player && player->MoveHandler ? &player->MoveHandler->transform() : nullptr;
}

RealmsEventsManager* RealmEvents() {
  EventsManager* events = EventsManager::Get();
  return events ? events->GetRealmsEventsManager() : nullptr;
}

// The rotation that looks from the character to the player, upright.
engine::Quaternion FacePlayer(const engine::Transform& self) {
  engine::Transform* player = PlayerTransform();
  if (!player) return self.rotation();
  engine::Vector3 to = player->position() - self.position();
  to.y = 0;
  // A player within about 0.001 units horizontally gives no usable direction, so the present
  // rotation is kept.
  if (to.sqrMagnitude() < 1e-6f) return self.rotation();
  engine::Quaternion q = engine::Quaternion::LookRotation(to);
  // Only the turn about the vertical axis is kept; dropping x and z can shorten the quaternion,
  // hence the rescaling to unit length.
  q.x = 0;
  q.z = 0;
  const float len = std::sqrt(q.y * q.y + q.w * q.w);
  if (len > 0) {
    q.y /= len;
    q.w /= len;
  }
  return q;
}

void CameraToInteraction(bool on) {
  if (RigcamRealmManager* rig = RigcamRealmManager::Get())
    rig->SetState(on ? RigcamRealmManager::CameraState::InteractionCamera : RigcamRealmManager::CameraState::Player);
}

void EndPlayerInteraction() {
  if (PlayerGlobals* player = PlayerGlobals::Get(); player && player->AnimationHandler) player->AnimationHandler->EndNpcInteraction();
}

// The map is created on first use, so materials can be registered before any character starts.
std::map<std::string, engine::MaterialPtr, std::less<>>& CrowdMaterials() {
  static std::map<std::string, engine::MaterialPtr, std::less<>> materials;
  return materials;
}

}  // namespace

// --- wandering ---

void NpcMoveHandler::Awake() {
  mAgent = GetComponent<engine::NavMeshAgent>();
  mAnimator = gameObject().GetComponentInChildren<engine::Animator>();
  mTimeUntilNextWalk = _InitialTimeBeforeWalk;
  if (mAgent) {
    // The agent's own values are saved because fleeing multiplies them and stopping overwrites
    // them. Move always works from these copies, so an agent with acceleration 8 flees at 40 each
    // time and walks at 8 again.
    mAcceleration = mAgent->acceleration();
    mAngularSpeed = mAgent->angularSpeed();
  }
}

void NpcMoveHandler::Start() {
  if (RandomStartPosition && mAgent) mAgent->Warp(RandomWalkTarget());
  // A zero in either speed leaves the agent's own speed in place.
  if (mAgent && _MinSpeed != 0 && _MaxSpeed != 0) mAgent->SetSpeed(RandomBetween(_MinSpeed, _MaxSpeed));
  if (!PlayerTransform) PlayerTransform = OmrikVault::PlayerTransform();
}

void NpcMoveHandler::OnEnable() {
  if (mAgent) mAgent->SetEnabled(true);
}

void NpcMoveHandler::OnDisable() {
  if (mAgent) mAgent->SetEnabled(false);
}

void NpcMoveHandler::SetWalkFlag(bool on) {
  if (mAnimator) mAnimator->SetBool(cWalk, on);
}

void NpcMoveHandler::AnimationStarted() {
  if (mAgent) {
    // With the largest acceleration the agent brakes at once instead of gliding on into the
    // animation. The next Move puts the saved value back.
    mAgent->SetAcceleration(std::numeric_limits<float>::max());
    mAgent->SetIsStopped(true);
  }
  mTimeUntilNextWalk = _InitialTimeBeforeWalk;
  SetWalkFlag(false);
  mWalking = false;
}

// Pauses or resumes the agent alone: the countdown, mWalking and the Walk flag are left as they
// are.
void NpcMoveHandler::SetMovement(bool state) {
  if (mAgent && mAgent->isOnNavMesh()) mAgent->SetIsStopped(!state);
}

void NpcMoveHandler::SetTimeUntilNextWalk() { mTimeUntilNextWalk = RandomBetween(_MinWaitTime, _MaxWaitTime); }

bool NpcMoveHandler::Arrived() const {
  // Without an agent a walk counts as finished on the next Update.
  if (!mAgent) return true;
  if (mAgent->pathPending() || mAgent->remainingDistance() > mAgent->stoppingDistance()) return false;
  // _IdleMaxSpeed is held against the squared speed, so 0.05 corresponds to about 0.22 units per
  // second.
  return !mAgent->hasPath() || mAgent->velocity().sqrMagnitude() <= _IdleMaxSpeed;
}

void NpcMoveHandler::Update() {
  if (!PlayerTransform) PlayerTransform = OmrikVault::PlayerTransform();
  // Fleeing starts once per approach: mAvoidingPlayer blocks this branch until the walker arrives,
  // so the target isn't drawn anew each frame. If the player is still near after that, it flees
  // again.
  if (PlayerTransform && !mAvoidingPlayer &&
      (PlayerTransform->position() - transform().position()).sqrMagnitude() < cAvoidDistance * cAvoidDistance) {
    mTimeUntilNextWalk = 0;
    mWalking = false;
    // Must be set before Move, which picks speed and target by it.
    mAvoidingPlayer = true;
    Move();
    return;
  }
  if (mWalking) {
    if (!Arrived()) return;
    if (mHeadingForBuilding) {
      // The spawner runs the delayed respawn, because a routine of this walker would have to
      // outlast the object destroyed just below.
      if (NpcSpawner* spawner = NpcSpawner::Get())
        spawner->SpawnNpcOnSpecificPositionWithDelay(mBuildingDoor, RandomBetween(_MinWaitTime, _MaxWaitTime));
      engine::GameObject::Destroy(&gameObject());
      mWalking = false;
      return;
    }
    SetTimeUntilNextWalk();
    SetWalkFlag(false);
    mWalking = false;
    mAvoidingPlayer = false;
    return;
  }
  mTimeUntilNextWalk -= DeltaTime();
  if (mTimeUntilNextWalk < 0) Move();
}

void NpcMoveHandler::Move() {
  if (mAgent) {
    if (mAvoidingPlayer) {
      // Drops the route in progress before the new target is set.
      mAgent->ResetPath();
      mAgent->SetAcceleration(mAcceleration * 5);
      mAgent->SetAngularSpeed(mAngularSpeed * 5);
      mAgent->SetDestination(AvoidingTarget());
    } else {
      mAgent->SetAcceleration(mAcceleration);
      mAgent->SetAngularSpeed(mAngularSpeed);
      mAgent->SetDestination(mHeadingForBuilding && mBuildingDoor ? mBuildingDoor->position() : RandomWalkTarget());
    }
    // Undoes the stop left by AnimationStarted or by touching a door.
    mAgent->SetIsStopped(false);
  }
  SetWalkFlag(true);
  mWalking = true;
}

namespace {
// Moves a random point onto the mesh, searching up to cSampleDistance around it. Callers pass
// height 0 and take the height from the hit.
engine::Vector3 Nearest(engine::Vector3 p, const engine::Vector3& fallback) {
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(p, hit, NpcMoveHandler::cSampleDistance, engine::NavMesh::AllAreas)) return hit.position;
  // No mesh within reach of the random point: stay where it stands.
  return fallback;
}
}  // namespace

engine::Vector3 NpcMoveHandler::RandomWalkTarget() const {
  // Without an area the target is the walker's own place, so it stays where it is.
  if (!MoveArea) return transform().position();
  const engine::Bounds b = MoveArea->bounds();
  const engine::Vector3 min = b.min(), max = b.max();
  return Nearest(engine::Vector3(RandomBetween(min.x, max.x), 0, RandomBetween(min.z, max.z)), transform().position());
}

// Picks a point on the walker's side of the player on both axes. With the area from -50 to 50, the
// player at x 0 and the walker at x 3, x falls between 20 and 50. With the player at x 40 the
// bounds are 60 and 50, which RandomBetween puts in order before Nearest looks for the mesh.
engine::Vector3 NpcMoveHandler::AvoidingTarget() const {
  if (!MoveArea || !PlayerTransform) return RandomWalkTarget();
  const engine::Bounds b = MoveArea->bounds();
  const engine::Vector3 min = b.min(), max = b.max(), p = PlayerTransform->position(), self = transform().position();
  const float x = self.x > p.x ? RandomBetween(p.x + cAvoidMargin, max.x) : RandomBetween(min.x, p.x - cAvoidMargin);
  const float z = self.z > p.z ? RandomBetween(p.z + cAvoidMargin, max.z) : RandomBetween(min.z, p.z - cAvoidMargin);
  return Nearest(engine::Vector3(x, 0, z), self);
}

void NpcMoveHandler::OnTriggerEnter(engine::Collider& other) {
  // The first door touched wins; later ones are ignored while the walker is bound for a building.
  if (!other.gameObject().CompareTag("BuildingDoor") || gameObject().CompareTag("Player") || mHeadingForBuilding) return;
  if (mAgent) {
    mAgent->SetAcceleration(0);
    mAgent->SetIsStopped(true);
    mAgent->SetVelocity(engine::Vector3(0, 0, 0));
  }
  // A zero countdown makes the next Update with a positive time step call Move, which restores the
  // acceleration and, unless the walker is fleeing, heads for the door.
  mTimeUntilNextWalk = 0;
  mWalking = false;
  mHeadingForBuilding = true;
  mBuildingDoor = &other.transform();
  // An inactive door takes in no second walker. NpcSpawner::DoorRespawn turns it on again.
  other.gameObject().SetActive(false);
}

// --- the crowd ---

void NpcSpawner::Start() { SpawnNpcs(_NumberOfNpcs); }

void NpcSpawner::SpawnNpcs(int n) {
  for (int i = 0; i < n; ++i) SpawnRandomNpc();
}

// Returns null without an engine or templates or when creation fails, and also when the new
// character has no NpcMoveHandler, although it then stays in the scene.
NpcMoveHandler* NpcSpawner::SpawnRandomNpc() {
  engine::Engine* e = engine::Engine::Current();
  if (!e || _NetUserPrefabs.empty()) return nullptr;
  // The upper end of the integer range is exclusive, so the pick is a valid index.
  const int pick = engine::Random::Shared().Range(0, static_cast<int>(_NetUserPrefabs.size()));
  engine::GameObject* npc = e->Instantiate(_NetUserPrefabs[static_cast<std::size_t>(pick)], &transform());
  if (!npc) return nullptr;
  auto* move = npc->GetComponent<NpcMoveHandler>();
  if (move) {
    move->MoveArea = _Ground;
    move->SetEnabled(true);
  }
  if (auto* animator = npc->GetComponent<engine::Animator>()) animator->SetInteger("RandomWalk", engine::Random::Shared().Range(0, 4));
  return move;
}

void NpcSpawner::SpawnNpcOnSpecificPositionWithDelay(engine::Transform* position, float delay) {
  if (position) StartRoutine(DoorRespawn(position, delay), "DoorRespawn");
}

engine::Routine NpcSpawner::DoorRespawn(engine::Transform* door, float delay) {
  // The door may be destroyed during either wait, so a handle is kept and asked again after each
  // one rather than trusting the raw pointer.
  engine::Handle<engine::GameObject> doorObject(&door->gameObject());
  co_await engine::Seconds(delay);
  engine::GameObject* live = doorObject.Get();
  if (!live) co_return;
  if (NpcMoveHandler* npc = SpawnRandomNpc()) {
    npc->RandomStartPosition = false;
    const engine::Vector3 at = live->transform().position();
    // The height is fixed and doesn't follow the door: a door at (10, 2, 40) puts the walker at
    // (10, -3, 37).
    const engine::Vector3 place(at.x, -3, at.z - 3);
    npc->transform().SetPosition(place);
    if (auto* agent = npc->GetComponent<engine::NavMeshAgent>()) agent->Warp(place);
  }
  // The door reopens even if no walker could be made. With a delay of 2 to 6 seconds it comes back
  // 7 to 11 seconds after the request.
  co_await engine::Seconds(cDoorReopenTime);
  if (engine::GameObject* again = doorObject.Get()) again->SetActive(true);
}

void NpcChangeTexture::RegisterMaterial(std::string path, engine::MaterialPtr material) {
  CrowdMaterials()[std::move(path)] = std::move(material);
}

engine::MaterialPtr NpcChangeTexture::FindMaterial(std::string_view path) {
  auto& all = CrowdMaterials();
  auto it = all.find(path);
  return it == all.end() ? nullptr : it->second;
}

void NpcChangeTexture::Start() {
  const int n = engine::Random::Shared().Range(0, 3);
  // For a woman and n = 2 this gives "NetUsers/NetUsersTextures/netUserWoman_2". A path with no
  // registered material leaves the look unchanged.
  const std::string path = std::string(cPath) + std::string(_IsMan ? cManPath : cWomanPath) + std::to_string(n);
  engine::MaterialPtr material = FindMaterial(path);
  auto* renderer = GetComponent<engine::Renderer>();
  if (!material || !renderer) return;
  renderer->SetSharedMaterials({material, material});
}

// --- the basic interaction ---

void NpcInteractionPoint::Start() {
  mAnimator = gameObject().GetComponentInChildren<engine::Animator>();
  mMoveHandler = GetComponent<NpcMoveHandler>();
  // The count later serves as the range of an index into cVariants, so an animator must have the
  // names from the front of the list without gaps: the first two give 2 and a pick of 0 or 1.
  mVariants = 0;
  if (mAnimator)
    for (std::string_view v : cVariants)
      if (AnimatorExtensions::ContainsParameter(*mAnimator, v)) ++mVariants;
}

// A press only marks the character; Update starts the interaction once the player is within reach,
// however long that takes. Each press is reported, also repeated ones.
void NpcInteractionPoint::OnMouseDown() {
  mPressed = true;
  if (RealmsEventsManager* events = RealmEvents()) events->AnalyticsRealmInteract(_InteractionPoint);
}

void NpcInteractionPoint::Update() {
  if (mPressed) {
    engine::Transform* player = PlayerTransform();
    if (player && (player->position() - transform().position()).sqrMagnitude() < cInteractDistance * cInteractDistance) Interact();
  }
  // Covers a share of the remaining angle, so the turn slows as it nears its goal: at 0.02 seconds
  // a frame it closes 4 percent.
  if (mTurning) transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), mTargetRotation, 2 * DeltaTime()));
}

void NpcInteractionPoint::Interact() {
  CameraToInteraction(true);
  const int pick = mVariants > 0 ? engine::Random::Shared().Range(0, mVariants) : 0;
  const std::string_view flag = cVariants[pick];
  if (mAnimator) mAnimator->SetBool(flag, true);
  if (_OptionalSecondaryNpcAnimator) _OptionalSecondaryNpcAnimator->SetBool(flag, true);
  // Only a character with a move handler turns to the player. It is stopped first, so that walking
  // doesn't work against the turn.
  if (mMoveHandler) {
    mMoveHandler->AnimationStarted();
    mTargetRotation = FacePlayer(transform());
    mTurning = true;
  }
  // Without this Update would start the interaction again on the next frame.
  mPressed = false;
  StartRoutine(EndInteraction(), "EndInteraction");
}

engine::Routine NpcInteractionPoint::EndInteraction() {
  co_await engine::Seconds(cInteractionTime);
  EndPlayerInteraction();
  mTurning = false;
  CameraToInteraction(false);
}

// --- the configurable interaction ---

void NpcInteractionAnimationHandler::Start() {
  mAnimator = gameObject().GetComponentInChildren<engine::Animator>();
  mMoveHandler = GetComponent<NpcMoveHandler>();
}

void NpcInteractionAnimationHandler::OnMouseDown() {
  // The character is busy from the press, not from the start of the animation, so presses made
  // while the player is still on the way are dropped and not reported.
  if (mShouldWait) return;
  mPressed = true;
  mShouldWait = true;
  RealmsEventsManager* events = RealmEvents();
  if (!events) return;
  RealmManager* realms = RealmManager::Get();
  // Without a realm manager the realm counts as Hub, and the object's name is reported.
  const RealmID realm = realms ? realms->CurrentRealm() : RealmID::Hub;
  if (realm == RealmID::Ulvenne || realm == RealmID::Sabrae)
    events->AnalyticsRealmInteract(_InteractionPoint);
  else
    events->AnalyticsRealmInteract(gameObject().name());
}

void NpcInteractionAnimationHandler::Update() {
  if (mPressed) {
    engine::Transform* player = PlayerTransform();
    if (player && (player->position() - transform().position()).sqrMagnitude() < _InteractDistance * _InteractDistance) Interact();
  }
  if (mTurning) transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), mTargetRotation, 2 * DeltaTime()));
}

// Collects each parameter whose name contains cRndInteraction and picks one. The result is empty
// when there is none, and Interact then sets no flag on this character.
std::string NpcInteractionAnimationHandler::RandomOwnFlag() const {
  std::vector<std::string> flags;
  if (mAnimator)
    for (const auto& p : mAnimator->parameters())
      if (p.name.find(cRndInteraction) != std::string::npos) flags.push_back(p.name);
  if (flags.empty()) return {};
  return flags[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(flags.size())))];
}

void NpcInteractionAnimationHandler::Interact() {
  CameraToInteraction(true);
  // The trigger comes after CameraToInteraction, because that path sets every camera parameter
  // false and would take back a trigger fired before it.
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) {
    if (!_CameraTriggerOverride.empty())
      cameras->SetCameraTrigger(_CameraTriggerOverride);
    else if (!_DontSwitchToInteractCamera)
      cameras->SetCameraTrigger("InteractionCamera");
  }
  PlayerGlobals* player = PlayerGlobals::Get();
  CharacterAnimationHandler* playerAnim = player ? player->AnimationHandler : nullptr;
  mPlayerFlag.clear();
  if (_PlayerAnimState == PlayerAnimState::Specific) {
    // An object named "Fox" asks the player for "FoxInteraction".
    mPlayerFlag = std::string(gameObject().name()) + std::string(cInteractionSufix);
  } else if (playerAnim) {
    std::vector<std::string> variants = playerAnim->GetInteractionVariants();
    if (!variants.empty()) mPlayerFlag = variants[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(variants.size())))];
  }
  if (playerAnim && !mPlayerFlag.empty()) playerAnim->StartNpcInteraction(&transform(), mPlayerFlag);
  if (mMoveHandler) {
    mMoveHandler->AnimationStarted();
    mTargetRotation = FacePlayer(transform());
    mTurning = true;
  }
  mPressed = false;
  mNpcFlag.clear();
  switch (_NpcAnimState) {
    case NpcAnimState::SecondNpc:
      mNpcFlag = std::string(cGroupInteraction) + std::string(cInteractionSufix);
      if (_OptionalSecondaryNpcAnimator) _OptionalSecondaryNpcAnimator->SetBool(mNpcFlag, true);
      break;
    case NpcAnimState::Random: mNpcFlag = RandomOwnFlag(); break;
    case NpcAnimState::Specific: {
      const std::string playerName = playerAnim ? playerAnim->GetCurrentPlayerString() : std::string();
      // The first entry whose name contains the current player's name decides, so list order
      // matters. An empty player name is ruled out because it would be found in every entry.
      for (engine::GameObject* entry : _NpcInteractionWithSpecificPlayer)
        if (entry && !playerName.empty() && std::string(entry->name()).find(playerName) != std::string::npos) {
          mNpcFlag = std::string(entry->name()) + std::string(cInteractionSufix);
          break;
        }
      if (mNpcFlag.empty()) mNpcFlag = RandomOwnFlag();
      break;
    }
  }
  // For SecondNpc this sets "GroupInteraction" here as well, so both animators play the same flag.
  if (mAnimator && !mNpcFlag.empty()) mAnimator->SetBool(mNpcFlag, true);
  StartRoutine(EndInteraction(), "EndInteraction");
}

engine::Routine NpcInteractionAnimationHandler::EndInteraction() {
  co_await engine::Seconds(_InteractionTime);
  EndPlayerInteraction();
  mTurning = false;
  mShouldWait = false;
  CameraToInteraction(false);
  // Chooses the name by the same settings as Interact, so they must not change in between, or the
  // entry pushed there would stay on the stack.
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) {
    if (!_CameraTriggerOverride.empty())
      cameras->EndCameraTrigger(_CameraTriggerOverride);
    else if (!_DontSwitchToInteractCamera)
      cameras->EndCameraTrigger("InteractionCamera");
  }
}

// --- the group trigger ---

void NpcAnimationTriggerPoint::OnTriggerEnter(engine::Collider&) {
  for (engine::Animator* a : _Animators)
    if (a) {
      // A Hide still waiting would otherwise play after the jump; OnTriggerExit does the reverse.
      a->ResetTrigger(cHideTrigger);
      a->SetTrigger(cJumpTrigger);
    }
  // Restarts the delay, so an earlier entry can't show the particles too soon.
  StopRoutine("ShowParticles");
  StartRoutine(ShowParticles(), "ShowParticles");
}

void NpcAnimationTriggerPoint::OnTriggerExit(engine::Collider&) {
  for (engine::Animator* a : _Animators)
    if (a) {
      a->ResetTrigger(cJumpTrigger);
      a->SetTrigger(cHideTrigger);
    }
  // Leaving before _Delay has passed cancels the routine, which would otherwise switch the
  // particles on after the exit.
  StopRoutine("ShowParticles");
  if (_Particles) _Particles->SetActive(false);
}

engine::Routine NpcAnimationTriggerPoint::ShowParticles() {
  co_await engine::Seconds(_Delay);
  if (_Particles) _Particles->SetActive(true);
}

}  // namespace OmrikVault
