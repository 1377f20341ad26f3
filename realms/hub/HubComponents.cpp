/*
 * Runs the hub's interactive parts. Trigger points and the back button lead to other contexts
 * through the play popup or GameContextManager. RigcamHubManager checks the player's position each
 * frame and switches named camera states, while HubCameraController plays the door cut-scene once
 * loading has ended. Both door sequences are routines that give buttons and movement back at their
 * end, so an early stop would leave that step undone. The television works on its own, stepping
 * through clips and then addresses.
 */
#include "realms/hub/HubComponents.h"

#include "base/DebugUtils.h"
#include "engine/core/GameObject.h"
#include "engine/net/Ping.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/OnBoarding.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/LoadingScreen.h"
#include "realms/activities/PlayMinigamePopUp.h"
#include "realms/cameras/StateDrivenCameraManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"

namespace OmrikVault {
using engine::GameObject;
namespace {

// Prefers the popup held by the scene's RealmPopupHandler and otherwise loads "PopupPlay" from the
// title's popups. Returns null when neither exists or the loaded popup is of another type, so
// callers must check.
PlayMinigamePopUp* PlayPopup() {
  if (RealmPopupHandler* handler = RealmPopupHandler::Get(); handler && handler->PlayPopUp) return handler->PlayPopUp;
  OmrikPopUpHandler* handler = OmrikPopUpHandler::Get();
  GameSpecificPopUps* popups = handler ? handler->GetTitleSpecificPopUps<GameSpecificPopUps>() : nullptr;
  return popups ? dynamic_cast<PlayMinigamePopUp*>(popups->LoadPopUp("PopupPlay")) : nullptr;
}

void ChangeCameraState(std::string_view name) {
  if (StateDrivenCameraManager* cameras = StateDrivenCameraManager::Get()) cameras->ChangeCameraState(name);
}

void SetPlayerMovement(bool on) {
  PlayerGlobals* player = PlayerGlobals::Get();
  if (!player || !player->MoveHandler) return;
  if (on)
    player->MoveHandler->EnableMovement();
  else
    player->MoveHandler->DisableMovement();
}

}  // namespace

// --- trigger points and the back button ---

void HubTriggerPoint::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (PlayMinigamePopUp* popup = PlayPopup()) {
    popup->Show();
    popup->Initialize(_GameContextId, false, false);
  }
}

void HubTriggerPoint::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  if (PlayMinigamePopUp* popup = PlayPopup()) popup->Hide();
}

void HubActivityUI::OnClickBack() {
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::Hub, true);
}

// --- the hub camera ---

void RigcamHubManager::Start() {
  // A scene that leaves the player or the room's camera unset gets the player and the rig's own.
  if (!_PlayerTransform)
    if (PlayerGlobals* player = PlayerGlobals::Get(); player && player->MoveHandler) _PlayerTransform = &player->MoveHandler->transform();
  if (!_VirtualCameraChristmasRoom)
    if (GameObject* room = GameObject::Find(cChristmasRoomCamera)) _VirtualCameraChristmasRoom = room->GetComponent<engine::VirtualCamera>();
  // Kept once at the start, because following the player turns the camera and SetState needs the
  // original angles.
  if (_VirtualCameraChristmasRoom) mChristmasRoomCameraRotation = _VirtualCameraChristmasRoom->transform().localEulerAngles();
  SetState(CameraState::Player);
}

void RigcamHubManager::SetState(CameraState state) {
  mCurrentState = state;
  switch (state) {
    case CameraState::OnBoarding: ChangeCameraState(cOnBoardingCamera); break;
    case CameraState::Player: ChangeCameraState(cPlayerCamera); break;
    case CameraState::ChristmasRoom:
      if (_VirtualCameraChristmasRoom) {
        // Restore the angles before setting the target: with no player to look at, the camera then
        // keeps its authored view.
        _VirtualCameraChristmasRoom->transform().SetLocalEulerAngles(mChristmasRoomCameraRotation);
        _VirtualCameraChristmasRoom->SetLookAt(_PlayerTransform ? &_PlayerTransform->gameObject() : nullptr);
      }
      ChangeCameraState(cChristmasRoomCamera);
      break;
    case CameraState::Doors:
      ChangeCameraState(cDoorsCamera);
      StartRoutine(ChangeCameraToPlayer(), "ChangeCameraToPlayer");
      break;
    case CameraState::SnowMan: ChangeCameraState(cSnowmanCamera); break;
    // No camera of its own; the state still matters, since Check acts only in Player and
    // ChristmasRoom.
    case CameraState::Reward: break;
  }
}

void RigcamHubManager::SetUpDoors(bool isActive) {
  if (_Doors) _Doors->SetActive(isActive);
  if (_DoorsWall) _DoorsWall->SetActive(isActive);
}

// Timed from the Doors state: the doors open at 5.5 s, the snowman camera follows at 8.5 s, the
// player camera at 11.5 s, and at 14.5 s buttons and movement return and the doors vanish.
engine::Routine RigcamHubManager::ChangeCameraToPlayer() {
  co_await engine::Seconds(cDoorWait);
  if (_Doors)
    if (auto* doors = _Doors->GetComponent<engine::Animator>()) doors->SetTrigger("OpenDoor");
  co_await engine::Seconds(cCameraWait);
  SetState(CameraState::SnowMan);
  co_await engine::Seconds(cCameraWait);
  SetState(CameraState::Player);
  co_await engine::Seconds(cCameraWait);
  FrontEndHooks::TurnOnHudButtons(true);
  SetPlayerMovement(true);
  SetUpDoors(false);
}

// Changes state as well as answering: it stores the current distance for the next comparison, so a
// second call in the same frame returns false.
bool RigcamHubManager::PlayerMovingTowardsCamera() {
  const float previous = mDist;
  mDist = mCurrentDist;
  return mCurrentDist < previous;
}

void RigcamHubManager::Update() {
  if (_PlayerTransform) {
    const engine::Vector3 p = _PlayerTransform->position();
    Check(p.x, p.z);
  }
}

// Inside the band the room camera takes over beyond z = -5. At x = -60, z = -4 the distance is 1
// and the room is shown; back at z = -5.2 it is -0.2, and if that is below the last stored
// distance the player camera returns. Leaving the band sideways skips the distance test and
// returns at once.
void RigcamHubManager::Check(float x, float z) {
  if (x > cBandMinX && x < cBandMaxX) {
    mCurrentDist = z - mZAxisThreshold;
    if (z > mZAxisThreshold) {
      if (mCurrentState == CameraState::Player) SetState(CameraState::ChristmasRoom);
      return;
    }
    if (!PlayerMovingTowardsCamera() || z > -3) return;
  }
  if (mCurrentState == CameraState::ChristmasRoom) {
    if (_VirtualCameraChristmasRoom) _VirtualCameraChristmasRoom->SetLookAt(nullptr);
    SetState(CameraState::Player);
  }
}

// --- the first visit's door ---

void HubCameraController::Start() {
  if (!_ShowOpenDoorCutScene) return;
  UserSaveDataManager* save = UserSaveDataManager::Get();
  // With no save to consult, the door simply opens, just as on a later visit.
  if (!save || !save->HasSaveData() || save->UserSaveData().EasterEventVisited) {
    if (engine::Animator* door = _DoorAnimator.Get()) door->SetTrigger("OpenDoor");
    return;
  }
  StartRoutine(OpenDoorsCutscene(), "OpenDoorsCutscene");
}

engine::Routine HubCameraController::OpenDoorsCutscene() {
  mRunning = true;
  while (LoadingScreen::Get() && LoadingScreen::Get()->IsLoading()) co_await engine::NextFrame();
  // Only after the loading screen has gone, so the child sees the whole sequence.
  FrontEndHooks::TurnOnHudButtons(false);
  SetPlayerMovement(false);
  ChangeCameraState(cDoorsCamera);
  co_await engine::Seconds(cDoorWait);
  if (engine::Animator* door = _DoorAnimator.Get()) door->SetTrigger("OpenDoor");
  co_await engine::Seconds(cCameraWait);
  ChangeCameraState(cPlayerCamera);
  UserSaveDataManager* save = UserSaveDataManager::Get();
  // Recorded after the camera is back; a cut-scene broken off earlier leaves the visit unmarked
  // and plays again.
  if (save) save->EasterEventVisited();
  mRunning = false;
  // Tested first in the condition below, so a user who has finished the onboarding does not start
  // it again. A missing save counts as unfinished.
  const bool finishedOnBoarding = save && save->HasSaveData() && save->UserSaveData().IsUserFinishHubOnBoarding;
  // The onboarding, when one is registered, takes the display and the movement over; without
  // one they come back here, or the child would stand frozen with no buttons.
  if (finishedOnBoarding || !FrontEndHooks::StartHubOnBoarding()) {
    FrontEndHooks::TurnOnHudButtons(true);
    SetPlayerMovement(true);
  }
}

// --- the television ---

void HubTvController::OnClickNext() {
  const int clips = static_cast<int>(_Videos.size());
  const int n = clips + static_cast<int>(_Urls.size());
  // An empty list would otherwise divide by zero below.
  if (n == 0) return;
  // Wraps round and stays in 0 to n - 1 even from a negative index. With 2 clips and 3 addresses,
  // 4 goes to 0, and 1 goes to 2, which is _Urls[0].
  videoIndex = ((videoIndex + 1) % n + n) % n;
  if (videoIndex < clips) {
    if (_VideoPlayer && _Videos[static_cast<std::size_t>(videoIndex)]) {
      _VideoPlayer->SetSource(engine::VideoSource::VideoClip);
      _VideoPlayer->SetClip(_Videos[static_cast<std::size_t>(videoIndex)]);
      _VideoPlayer->Play();
    }
    return;
  }
  if (engine::IsNetworkReachable()) {
    if (_VideoPlayer) {
      _VideoPlayer->SetUrl(_Urls[static_cast<std::size_t>(videoIndex - clips)]);
      _VideoPlayer->SetSource(engine::VideoSource::Url);
      _VideoPlayer->Play();
    }
    return;
  }
  if (_NoInternetPopup) _NoInternetPopup->SetActive(true);
  // Steps back so the next press tries the same address again. With no clips, index 0 becomes -1,
  // and the next press brings it to 0.
  videoIndex -= 1;
}

}  // namespace OmrikVault
