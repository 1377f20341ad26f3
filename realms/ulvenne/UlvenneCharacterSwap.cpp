/*
 * Lets the player change between two characters by swapping which one hangs under the player root.
 * SwitchCharacter sends the current character walking home on its nav agent, moves the player root
 * to where the other one stood, and then informs animation, analytics, a realm hook and the
 * listeners of OnCharacterSwitch. A released character's Update watches for its arrival and turns
 * it back to idle. The trigger volumes ask for the swap button, which the controller holds back
 * until its delay has run out. CharacterBasedObjectToggle follows the switch event to show each
 * character's objects.
 */
#include "realms/ulvenne/UlvenneCharacterSwap.h"

#include <algorithm>

#include "base/Extensions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Layers.h"
#include "realms/activities/ActivityManager.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/characters/Npc.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/ulvenne/IRealmCharacterSwapBehaviour.h"
#include "realms/world/RealmTime.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {
namespace {

CharacterMoveHandler* PlayerMove() {
  PlayerGlobals* player = PlayerGlobals::Get();
  return player ? player->MoveHandler : nullptr;
}

// "Idle" is a flag in some controllers and a trigger in others (the shared rig's): cleared
// either way, without a type warning.
void ClearIdle(engine::Animator& animator) {
  // Only the first parameter named "Idle" is handled; a controller without one is left untouched.
  for (int i = 0; i < animator.parameterCount(); ++i) {
    const engine::AnimatorControllerParameter& p = animator.GetParameter(i);
    if (p.name != "Idle") continue;
    if (p.type == engine::AnimatorControllerParameterType::Trigger) animator.ResetTrigger("Idle");
    else animator.SetBool("Idle", false);
    return;
  }
}

}  // namespace

// --- one of the two characters ---

void UlvenneCharacterBehaviour::Awake() {
  // The agent is looked up once, so it must already be on the object. The layer call below
  // likewise reaches only the children present now.
  mNavMeshAgent = GetComponent<engine::NavMeshAgent>();
  if (!Animator) Animator = GetComponent<engine::Animator>();
  PlexonExtensions::SetLayerRecursively(&gameObject(), engine::Layers::NameToLayer("Player"));
}

void UlvenneCharacterBehaviour::Update() {
  if (mState == UlvenneCharacterState::ReturningToIdle) CheckIfReachedDestination();
}

void UlvenneCharacterBehaviour::SetMoveHandlerEnabled(bool enabled) {
  if (_MoveHandler) _MoveHandler->SetEnabled(enabled);
}

void UlvenneCharacterBehaviour::TakeControlOfCharacter() {
  // A turn left from an earlier return would work against the player's control. Stopping the
  // routine skips its last line, so mTurning is cleared by hand.
  StopRoutine("RotateToStartRotation");
  mTurning = false;
  mState = UlvenneCharacterState::PlayerControlled;
  SetMoveHandlerEnabled(false);
  // Off while the player root carries the character, so the agent does not steer it as well.
  if (mNavMeshAgent) mNavMeshAgent->SetEnabled(false);
}

void UlvenneCharacterBehaviour::ReleaseControlOfCharacter() {
  mState = UlvenneCharacterState::ReturningToIdle;
  ReturnToStartPoint();
}

void UlvenneCharacterBehaviour::ReturnToStartPoint() {
  if (mNavMeshAgent) {
    // Enabled before the destination is set, as TakeControlOfCharacter left the agent off.
    mNavMeshAgent->SetEnabled(true);
    if (_StartPoint) mNavMeshAgent->SetDestination(_StartPoint->position());
  }
  if (Animator) {
    ClearIdle(*Animator);
    Animator->SetBool("Walk", true);
  }
}

void UlvenneCharacterBehaviour::CheckIfReachedDestination() {
  if (!mNavMeshAgent) return;
  // While the path is still pending the distance says nothing about arrival, so that is tested
  // first. The agent must also have dropped its path, not merely be close.
  if (!mNavMeshAgent->pathPending() && mNavMeshAgent->remainingDistance() <= mNavMeshAgent->stoppingDistance() &&
      !mNavMeshAgent->hasPath()) {
    // Leaving ReturningToIdle stops Update from handling the same arrival again.
    mState = UlvenneCharacterState::Idle;
    ReturnToIdleState();
  }
}

void UlvenneCharacterBehaviour::ReturnToIdleState() {
  if (Animator) {
    Animator->SetBool("Walk", false);
    Animator->SetTrigger("Idle");
  }
  StartRoutine(RotateToStartRotation(), "RotateToStartRotation");
  SetMoveHandlerEnabled(true);
}

engine::Routine UlvenneCharacterBehaviour::RotateToStartRotation() {
  if (!_StartPoint) co_return;
  mTurning = true;
  const engine::Quaternion from = transform().rotation();
  float elapsed = 0;
  while (elapsed < turnSpeedTime) {
    elapsed += FrameDeltaTime();
    // With turnSpeedTime 0.5 and frames of 0.2 seconds, t is 0.4, 0.8 and then 1.2 capped to 1.
    // The cap makes the last step land exactly on the start rotation.
    const float t = turnSpeedTime > 0 ? std::min(1.0f, elapsed / turnSpeedTime) : 1.0f;
    transform().SetRotation(engine::Quaternion::Slerp(from, _StartPoint->rotation(), t));
    co_await engine::NextFrame();
  }
  mTurning = false;
}

void UlvenneCharacterBehaviour::ResetPosition() {
  if (mNavMeshAgent && _StartPoint) mNavMeshAgent->Warp(_StartPoint->position());
}

// The swap button shows when the other character walks into this one's volume.
void UlvenneCharacterBehaviour::OnTriggerEnter(engine::Collider& other) {
  // Looked for on the collider's own object, so a passer-by without this behaviour does not bring
  // up the button.
  if (_UlvenneCharacterSwap && other.gameObject().GetComponent<UlvenneCharacterBehaviour>())
    _UlvenneCharacterSwap->ShowPopup();
}

void UlvenneCharacterBehaviour::OnTriggerExit(engine::Collider& other) {
  if (_UlvenneCharacterSwap && other.gameObject().GetComponent<UlvenneCharacterBehaviour>())
    _UlvenneCharacterSwap->HidePopup();
}

// --- the swap controller ---

void UlvenneCharacterSwap::Start() {
  mCurrentCharacter = _Character1Behaviour;
  ActivityManager* activity = ActivityManager::Get();
  if (!activity) return;
  // Index 1 stands for the second character, so one swap away from the first restores it. The flag
  // makes that swap put the released character home without the walk.
  if (activity->CurrentCharacterIndex == 1) {
    mResetPlayerPosition = true;
    SwitchCharacter();
  }
  // Comes after the possible swap, which moves the player root.
  if (CharacterMoveHandler* move = PlayerMove()) move->SetStartPosition();
}

void UlvenneCharacterSwap::Update() {
  if (mPopupTimer > 0) mPopupTimer -= FrameDeltaTime();
  // A request made during the delay waits in mShouldShowPopup and is served once the timer has run
  // out, then cleared so the button is activated once per request.
  if (mPopupTimer <= 0 && mShouldShowPopup) {
    if (_SwitchCharacterPopup) _SwitchCharacterPopup->SetActive(true);
    mShouldShowPopup = false;
  }
}

void UlvenneCharacterSwap::HidePopup() {
  mShouldShowPopup = false;
  if (_SwitchCharacterPopup) _SwitchCharacterPopup->SetActive(false);
}

void UlvenneCharacterSwap::SwitchCharacter() {
  // Tested before the first change, so a missing reference leaves the scene untouched.
  if (!_Character1Behaviour || !_Character2Behaviour || !_PlayerRoot) {
    engine::Log::Error("UlvenneCharacterSwap: both characters and the player root must be set");
    return;
  }
  // 1. From and to.
  const bool fromFirst = mCurrentCharacter == _Character1Behaviour;
  UlvenneCharacterBehaviour* released = fromFirst ? _Character1Behaviour : _Character2Behaviour;
  UlvenneCharacterBehaviour* taken = fromFirst ? _Character2Behaviour : _Character1Behaviour;
  engine::Transform* rig = fromFirst ? _Character2Rig : _Character1Rig;
  if (ActivityManager* activity = ActivityManager::Get()) activity->CurrentCharacterIndex = fromFirst ? 1 : 0;
  // 2. The rig the player follows.
  CharacterMoveHandler* move = PlayerMove();
  // May be null without a player; the swap of the characters still goes through.
  if (move) move->PlayerRigTransform = rig;
  // 3. The cameras ease across (a swap during the easing starts it over).
  StopRoutine("SmoothTransition");
  if (isActiveAndEnabled()) StartRoutine(SmoothTransition(), "SmoothTransition");
  // 4. Parents, keeping the world placement.
  released->transform().SetParent(_CharactersRoot, true);
  // The released character has left the player root by now, so moving the root in step 6 does not
  // drag it along.
  taken->transform().SetParent(_PlayerRoot, true);
  // 5.
  released->SetState(UlvenneCharacterBehaviour::UlvenneCharacterState::ReturningToIdle);
  released->ReturnToStartPoint();
  taken->TakeControlOfCharacter();
  // 6. The player stands where the taken character stood, facing its way.
  engine::Transform& takenTransform = taken->transform();
  // Read before the root moves, since the character is now its child and would be carried with it.
  const engine::Vector3 standing = takenTransform.position();
  const engine::Vector3 turn = takenTransform.localEulerAngles();
  _PlayerRoot->SetPosition(standing);
  takenTransform.SetLocalPosition(engine::Vector3(0, 0, 0));
  // The root takes over the character's local turn, which is then zeroed, so the facing is kept:
  // root yaw 30 and local yaw 170 become root 200 and local 0.
  _PlayerRoot->SetLocalEulerAngles(_PlayerRoot->localEulerAngles() + turn);
  takenTransform.SetLocalRotation(engine::Quaternion::identity);
  // 7, 8.
  if (move) move->Stop();
  if (PlayerGlobals* player = PlayerGlobals::Get()) {
    if (player->AnimationHandler) player->AnimationHandler->SetAnimator(taken->Animator);
    player->ChangeFootstepHandler();
  }
  // 9. Coming back from an activity: the other one is home at once.
  if (mResetPlayerPosition) {
    // Runs after ReturnToStartPoint has enabled the agent, which Warp then moves to the start
    // point.
    released->ResetPosition();
    mResetPlayerPosition = false;
  }
  // 10, 11.
  mCurrentCharacter = taken;
  if (EventsManager* events = EventsManager::Get())
    if (RealmsEventsManager* realm = events->GetRealmsEventsManager()) realm->AnalyticsUlvenneChangeCharacter();
  // 12. The button waits; a pending request stays pending.
  mPopupTimer = _DelayBeforeNextCharacterSwitch;
  if (_SwitchCharacterPopup) _SwitchCharacterPopup->SetActive(false);
  // 13 to 15.
  ChangeNavMeshAgentType();
  // The first component on this object that implements the interface is told; the search ends
  // there.
  for (auto& component : gameObject().components())
    if (auto* hook = dynamic_cast<IRealmCharacterSwapBehaviour*>(component.get())) {
      hook->OnSwap();
      break;
    }
  // Set before the event, so a listener that reads it finds the new character.
  CharacterBeingPlayed = &takenTransform;
  OnCharacterSwitch.Invoke(&takenTransform);
}

void UlvenneCharacterSwap::ChangeNavMeshAgentType() {
  if (!_NavMeshAgent) return;
  bool inZintobo2 = false;
  // The realm manager decides when there is one; the scene name is asked only without it.
  if (RealmManager* realms = RealmManager::Get()) {
    inZintobo2 = realms->CurrentRealm() == RealmID::Zintobo2;
  } else if (engine::Engine* e = engine::Engine::Current(); e && e->activeScene()) {
    inZintobo2 = e->activeScene()->name() == "Zintobo";
  }
  if (!inZintobo2) return;
  // Index 2 is read below, so at least three settings must exist.
  if (engine::NavMesh::GetSettingsCount() < 3) {
    engine::Log::Error("UlvenneCharacterSwap: the agent type switch needs agent types at indices 1 and 2");
    return;
  }
  const int a = engine::NavMesh::GetSettingsByIndex(1).agentTypeID;
  const int b = engine::NavMesh::GetSettingsByIndex(2).agentTypeID;
  // Toggles between the two types: a becomes b, while b or any other type becomes a.
  _NavMeshAgent->SetAgentTypeID(_NavMeshAgent->agentTypeID() == a ? b : a);
}

engine::Routine UlvenneCharacterSwap::SmoothTransition() {
  // A restarted run gathers the cameras anew. Its last loop also ends the unlimited zone that a
  // stopped run left on, as that one never got there.
  mEasedCams.clear();
  for (engine::VirtualCamera* cam : _PlayerCams)
    if (cam) {
      mEasedCams.emplace_back(cam);
      cam->unlimitedSoftZone = true;
    }
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get())
    cameras->ChangeCameraState(cSwitchCharacterState);
  float t = 0;
  while (t < cTransitionSeconds) {
    t += FrameDeltaTime();
    // The damping falls to zero with the easing's end and never below.
    const float damping = std::max(0.0f, cTransitionSeconds - t);
    for (const auto& handle : mEasedCams)
      if (engine::VirtualCamera* cam = handle.Get()) cam->followDamping = engine::Vector3(damping, damping, damping);
    co_await engine::NextFrame();
  }
  for (const auto& handle : mEasedCams)
    if (engine::VirtualCamera* cam = handle.Get()) cam->unlimitedSoftZone = false;
}

// --- objects per character ---

void CharacterBasedObjectToggle::Start() {
  if (CharacterSwapScript)
    mSubscription = engine::Subscription::Bind(*this, static_cast<BaseCharacterMoveHandler&>(*CharacterSwapScript),
                                               &BaseCharacterMoveHandler::OnCharacterSwitch,
                                               [this](engine::Transform* now) { ChangeObjectsToEnable(now); });
  // The event reports only later switches, so the first entry's character is taken as the current
  // one at the start.
  if (!ObjectsToUse.empty()) ChangeObjectsToEnable(ObjectsToUse.front().Character);
}

// The listener captures this object, so the subscription must not outlast it.
void CharacterBasedObjectToggle::OnDestroy() { mSubscription = {}; }

void CharacterBasedObjectToggle::ChangeObjectsToEnable(engine::Transform* newCurrentChild) {
  // Entries are applied in list order, so an object listed under two characters ends with the
  // later entry's state. An entry without a character is switched off, even when newCurrentChild
  // is null.
  for (const PlexonsForSpecificCharacter& entry : ObjectsToUse)
    ChangeActiveStatusOfArrayOfObjects(entry.ObjectsToEnable, entry.Character && entry.Character == newCurrentChild);
}

void CharacterBasedObjectToggle::ChangeActiveStatusOfArrayOfObjects(const std::vector<engine::GameObject*>& objects,
                                                                    bool status) {
  for (engine::GameObject* object : objects)
    if (object) object->SetActive(status);
}

// --- rock creatures ---

void UlvenneTrollsAnimationBehaviour::OnTriggerEnter(engine::Collider& other) {
  // The tag is tested on the collider's own object, not on its parents.
  if (_Animator && other.gameObject().CompareTag("Player")) _Animator->SetTrigger(cOnEnterAnimTrigger);
}

void UlvenneTrollsAnimationBehaviour::OnTriggerExit(engine::Collider& other) {
  if (_Animator && other.gameObject().CompareTag("Player")) _Animator->SetTrigger(cOnExitAnimTrigger);
}

}  // namespace OmrikVault
