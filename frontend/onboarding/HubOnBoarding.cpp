#include "frontend/onboarding/HubOnBoarding.h"

#include "engine/input/Input.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/save/UserSaveDataManager.h"
#include "frontend/popups/OnBoardingTextPopUp.h"

namespace OmrikVault {

using CameraState = HubOnBoardingRig::CameraState;

void HubOnBoarding::OnStartOnBoarding() {
  UserSaveDataManager* save = UserSaveDataManager::Get();
  if (save && save->UserSaveData().IsUserFinishHubOnBoarding) return;
  // A second start while one runs begins again rather than running two sequences side by side.
  StopAllRoutines();
  mIsTextIn = false;
  CameraZoomIn();
}

void HubOnBoarding::ChangeState(State state) {
  switch (state) {
    case State::ZoomInCamera: CameraZoomIn(); break;
    case State::ZoomOutCamera: CameraZoomOut(); break;
    case State::ShowText: ShowText(); break;
    case State::FinishOnboarding: OnFinishOnBoarding(); break;
  }
}

engine::Routine HubOnBoarding::AfterSeconds(float seconds, State next) {
  co_await engine::Seconds(seconds);
  if (HubIsLeft())
    Abandon();
  else
    ChangeState(next);
}

bool HubOnBoarding::HubIsLeft() {
  GameContextManager* contexts = GameContextManager::Get();
  return contexts && contexts->CurrentContextId() != GameContextId::Hub;
}

// The sequence runs one step at a time (one wait, or the text), so whichever step finds the hub
// left is the last: nothing else is pending.
void HubOnBoarding::Abandon() {
  if (OnBoardingTextPopUp* popup = TextPopup(false); popup && popup->IsOpen()) popup->Hide();
  mIsTextIn = false;
}

void HubOnBoarding::CameraZoomIn() {
  HubOnBoardingRig::SetHubCameraState(CameraState::OnBoarding);
  HubOnBoardingRig::SetPlayerMovement(false);
  StartRoutine(AfterSeconds(_StartToZoomOutTime, State::ZoomOutCamera));
}

void HubOnBoarding::CameraZoomOut() {
  HubOnBoardingRig::SetHubCameraState(CameraState::Player);
  StartRoutine(AfterSeconds(_WaitingTimeToZoomOut, State::ShowText));
}

OnBoardingTextPopUp* HubOnBoarding::TextPopup(bool load) {
  OmrikPopUpHandler* handler = OmrikPopUpHandler::Get();
  GameSpecificPopUps* popups = handler ? handler->GetTitleSpecificPopUps<GameSpecificPopUps>() : nullptr;
  if (!popups || (!load && !popups->IsLoaded(cTextPopup))) return nullptr;
  return dynamic_cast<OnBoardingTextPopUp*>(popups->LoadPopUp(cTextPopup));
}

void HubOnBoarding::ShowText() {
  if (OnBoardingTextPopUp* popup = TextPopup(true)) {
    popup->Show();
    popup->SetUpText(cTapToMoveTag);
  }
  HubOnBoardingRig::SetPlayerMovement(true);
  mIsTextIn = true;
}

void HubOnBoarding::Update() {
  if (!mIsTextIn) return;
  if (HubIsLeft()) {
    Abandon();
    return;
  }
  if (engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0) OnFinishOnBoarding();
}

void HubOnBoarding::OnFinishOnBoarding() {
  // Finished early (from outside, during a wait), the steps still to come never run.
  StopAllRoutines();
  if (UserSaveDataManager* save = UserSaveDataManager::Get()) save->OnBoardingFinished();
  if (OnBoardingTextPopUp* popup = TextPopup(false); popup && popup->IsOpen()) popup->Hide();
  mIsTextIn = false;
  if (HubOnBoardingRig::HubCameraExists()) FrontEndHooks::TurnOnHudButtons(true);
}

}  // namespace OmrikVault
