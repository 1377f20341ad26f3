/*
 * Swaps the player between heroine and boat while one navigation agent serves both. Awake notes
 * the agent's land values, looks up the two agent types and hands SetButtonState to the shore
 * spots, whose triggers call it. Switch then starts one of two routines, and both go through
 * SwitchFromTo to change mesh object, speeds and agent type. mSwitching locks the button while a
 * routine is under way, and mLinkedPoint carries the landing spot from a trigger to the way back.
 */
#include "realms/orvessa/OrvessaBoatController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "realms/cameras/StateDrivenCameraManager.h"

namespace OmrikVault {

void OrvessaBoatController::Awake() {
  if (_MountedPlayerHandler) _MountedPlayerHandler->MountNavHandler = this;
  if (_NavMeshAgent) {
    // SwitchFromTo overwrites both values on boarding, so the land values are kept here for the
    // way back.
    mLandSpeed = _NavMeshAgent->speed();
    mLandTurnSpeed = _NavMeshAgent->angularSpeed();
  }
  LandAgentId = GetAgenTypeIDByName(cLandAgentName);
  SeaAgentId = GetAgenTypeIDByName(cSeaAgentName);
  // An agent type missing from the build settings would leave the agent on no mesh at all: it
  // keeps the type it has instead, and the scene is named as wrong once.
  if (LandAgentId < 0 || SeaAgentId < 0)
    engine::Log::Error(std::string("OrvessaBoatController: no agent type named ") +
                       std::string(LandAgentId < 0 ? cLandAgentName : cSeaAgentName) + "; the agent keeps its type");
  // The sea spots sleep until SwitchToBoat has finished; the land spots keep the state the scene
  // gave them.
  SetSeaPointsActive(false);
  for (OrvessaBoatTransitionPoint* p : _SeaTransitionPoints)
    if (p) p->Init(this, &OrvessaBoatController::SetButtonState);
  for (OrvessaBoatTransitionPoint* p : _LandTransitionPoints)
    if (p) p->Init(this, &OrvessaBoatController::SetButtonState);
}

// Walks the settings by index but returns the agent type's own id, which need not equal that
// index.
int OrvessaBoatController::GetAgenTypeIDByName(std::string_view agentTypeName) {
  const int count = engine::NavMesh::GetSettingsCount();
  for (int i = 0; i < count; ++i) {
    const int id = engine::NavMesh::GetSettingsByIndex(i).agentTypeID;
    if (engine::NavMesh::GetSettingsNameFromID(id) == agentTypeName) return id;
  }
  return -1;
}

void OrvessaBoatController::SetButtonState(bool state, OrvessaBoatTransitionPoint* transitionPoint) {
  // Calls during a switch are dropped whole, so they change neither the button nor the landing
  // spot.
  if (mSwitching) return;
  // A null point leaves the last one in place: hiding the button must not forget where to land.
  if (transitionPoint) mLinkedPoint = transitionPoint;
  if (_SwitchButton) _SwitchButton->SetActive(state);
}

void OrvessaBoatController::Switch() {
  // The heroine's visibility decides the direction. With no heroine set, the way back is chosen.
  if (_Orvessa && _Orvessa->activeInHierarchy()) StartRoutine(SwitchToBoat(true), "SwitchToBoat");
  else StartRoutine(SwitchToOrvessa(), "SwitchToOrvessa");
}

engine::Routine OrvessaBoatController::SwitchToBoat(bool withTransition) {
  if (_Orvessa) _Orvessa->SetActive(false);
  SetLandPointsActive(false);
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->SetCameraTrigger(cBoatCamera);
  // Must come before mSwitching is set, because SetButtonState ignores calls from then on and the
  // button would stay visible.
  SetButtonState(false, nullptr);
  mSwitching = true;
  if (withTransition) co_await engine::Seconds(cTransitionSeconds);

  if (_NavMeshAgent && _Boat) {
    // The agent goes to the boat, not the boat to the agent, so boarding starts from wherever the
    // boat lies.
    _NavMeshAgent->Warp(_Boat->transform().position());
    engine::Transform& agentTransform = _NavMeshAgent->transform();
    agentTransform.SetRotation(_Boat->transform().rotation());
    // The offset is added to the boat's own heading: a level boat at 30 degrees with the default
    // offset of 50 turns the agent to 80.
    agentTransform.SetRotation(agentTransform.rotation() * engine::Quaternion::Euler(0, _BoatAngleOffset, 0));
  }
  if (_Boat) _Boat->transform().SetParent(_PlayerRoot, true);
  SwitchFromTo(_Boat, _SeaNav, _BoatSpeed, _BoatTurnSpeed);
  if (withTransition) co_await engine::Seconds(cTransitionSeconds);

  // The lock is lifted before the sea spots wake; a spot that reports the player as it wakes would
  // otherwise be ignored.
  mSwitching = false;
  SetSeaPointsActive(true);
  if (_MountedPlayerHandler) _MountedPlayerHandler->IsMounted = true;
}

// Unlike boarding, the swap happens at once and both waits follow it, so the land spots wake 2 + 2
// = 4 seconds after the press.
engine::Routine OrvessaBoatController::SwitchToOrvessa() {
  SetSeaPointsActive(false);
  // The boat leaves the player's root before the agent moves, so that it stays behind instead of
  // going along to the landing spot.
  if (_Boat) _Boat->transform().SetParent(_BoatRoot, true);
  // The boat's camera was pushed when the player boarded: ending it gives the camera back to
  // what lay under it, so the trigger stack does not grow with every ride.
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->EndCameraTrigger(cBoatCamera);
  SetButtonState(false, nullptr);
  mSwitching = true;
  if (_Orvessa) _Orvessa->SetActive(true);
  if (_NavMeshAgent) {
    // With no linked spot the agent stays where it is and just takes the heroine's heading.
    if (mLinkedPoint) _NavMeshAgent->Warp(mLinkedPoint->transform().position());
    if (_Orvessa) _NavMeshAgent->transform().SetRotation(_Orvessa->transform().rotation());
  }
  SwitchFromTo(_Orvessa, _LandNav, mLandSpeed, mLandTurnSpeed);
  co_await engine::Seconds(cTransitionSeconds);
  co_await engine::Seconds(cTransitionSeconds);

  mSwitching = false;
  SetLandPointsActive(true);
  if (_MountedPlayerHandler) _MountedPlayerHandler->IsMounted = false;
}

void OrvessaBoatController::SwitchFromTo(engine::GameObject* characterSwitchTo, engine::GameObject* navObjectSwitchTo,
                                         float speedSwitchTo, float turnSpeedSwitchTo) {
  // Each mesh object is active exactly when it is the one asked for, so switching one on also
  // switches the other off.
  if (_LandNav) _LandNav->SetActive(_LandNav == navObjectSwitchTo);
  if (_SeaNav) _SeaNav->SetActive(_SeaNav == navObjectSwitchTo);
  if (!_NavMeshAgent) return;
  _NavMeshAgent->SetSpeed(speedSwitchTo);
  _NavMeshAgent->SetAngularSpeed(turnSpeedSwitchTo);
  // Any character other than the heroine counts as the boat. An id of -1 leaves the agent's type
  // alone, though the speeds above have already changed.
  const int type = characterSwitchTo == _Orvessa ? LandAgentId : SeaAgentId;
  if (type >= 0) _NavMeshAgent->SetAgentTypeID(type);
}

// The boat is placed first because SwitchToBoat takes the agent's position and heading from it.
void OrvessaBoatController::LoadIntoMount(const engine::Vector3& position, const engine::Quaternion& rotation) {
  if (_Boat) {
    _Boat->transform().SetPosition(position);
    _Boat->transform().SetRotation(rotation);
  }
  // Without waits the switch runs to its end before this returns.
  StartRoutine(SwitchToBoat(false), "SwitchToBoat");
  if (_MountedPlayerHandler) _MountedPlayerHandler->IsMounted = true;
}

void OrvessaBoatController::SetLandPointsActive(bool active) {
  for (OrvessaBoatTransitionPoint* p : _LandTransitionPoints)
    if (p) p->gameObject().SetActive(active);
}

void OrvessaBoatController::SetSeaPointsActive(bool active) {
  for (OrvessaBoatTransitionPoint* p : _SeaTransitionPoints)
    if (p) p->gameObject().SetActive(active);
}

void OrvessaBoatTransitionPoint::OnTriggerEnter(engine::Collider& other) {
  // Nothing happens until Init has run. A spot without a linked point still shows the button but
  // leaves the earlier landing spot in place.
  if (mController && mOnTriggerTransitionButton && other.gameObject().CompareTag("Player"))
    (mController->*mOnTriggerTransitionButton)(true, LinkedPoint);
}

void OrvessaBoatTransitionPoint::OnTriggerExit(engine::Collider& other) {
  // Null hides the button and keeps the linked spot.
  if (mController && mOnTriggerTransitionButton && other.gameObject().CompareTag("Player"))
    (mController->*mOnTriggerTransitionButton)(false, nullptr);
}

}  // namespace OmrikVault
