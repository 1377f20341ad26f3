// The popups of the play-time limit and the gallery permission.
#include "frame/contexts/RealmLookup.h"
#include "frame/save/UserSaveDataManager.h"
#include "frontend/popups/AgeVerification.h"
#include "frontend/popups/GoToParentsCornerPopUp.h"
#include "frontend/popups/ParentalGate.h"
#include "frontend/popups/PhotoPermissionsPopUp.h"
#include "frontend/popups/TimeOutPopUp.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

void TimeOutPopUp::Show() {
  AnimatedOmrikPopup::Show();
  RealmLookup::StopPlayer();
}

void TimeOutPopUp::OnClickParentsCorner() {
  // The gate may call back after this popup is gone; the handle then yields null and the callback
  // does nothing.
  engine::Handle<TimeOutPopUp> self(this);
  OpenParentalGate([self] {
    if (TimeOutPopUp* popup = self.Get()) popup->GoToParentsCorner();
  });
}

void TimeOutPopUp::GoToParentsCorner() {
  // The limit is lifted before the change of context. Without a save manager it stays as it was,
  // but the grown-up still reaches the corner.
  if (UserSaveDataManager* save = UserSaveDataManager::Get())
    save->UserSaveData().ParentGameLength = ParentsCornerSettings::GameLengthPreset::UnlimitedTime;
  GoToParentsCornerContext();
}

void GoToParentsCornerPopUp::Show() {
  AnimatedOmrikPopup::Show();
  // An open gate is hidden once this popup is up. The qualified call runs the base Hide directly,
  // so an override in AgeVerification would be bypassed.
  if (AgeVerification* gate = AgeVerification::Get(); gate && gate->IsOpen()) gate->AnimatedOmrikPopup::Hide();
}

void GoToParentsCornerPopUp::GoToParentsCorner() { OpenParentalGate(GoToParentsCornerContext); }

void PhotoPermissionsPopUp::Show() {
  AnimatedOmrikPopup::Show();
  if (engine::Text* text = _PopUpText.Get())
    if (LocalizationManager* loc = LocalizationManager::Get())
      text->SetText(loc->RequestText("PC_Permissions_Instructions_android"));
}

void PhotoPermissionsPopUp::ClosePopUp() {
  // Hidden first, so the event's listeners run with the popup already told to close.
  Hide();
  PermissionsPopUpClosed.Invoke(*this);
}

}  // namespace OmrikVault
