/*
 * Finds popups by name through the popup handler and shows them. The other functions go through
 * LoadNamedPopup, so a missing handler or registry reaches them as null.
 */
#include "minigames/shared/MinigamePopupKit.h"

#include "base/DebugUtils.h"
#include "frame/popups/GameCompletePopup.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/startup/LoadingScreen.h"

namespace OmrikVault {

GenericOmrikPopup* LoadNamedPopup(std::string_view name) {
  OmrikPopUpHandler* handler = OmrikPopUpHandler::Get();
  if (!handler) return nullptr;
  GameSpecificPopUps* popups = handler->GetTitleSpecificPopUps<GameSpecificPopUps>();
  return popups ? popups->LoadPopUp(name) : nullptr;
}

GenericOmrikPopup* ShowNamedPopup(std::string_view name) {
  GenericOmrikPopup* popup = LoadNamedPopup(name);
  if (popup) popup->Show();
  return popup;
}

engine::Routine ShowIntroWhenLoaded() {
  // The screen is looked up again after each frame, so the wait also ends when it no longer
  // exists.
  while (LoadingScreen* loading = LoadingScreen::Get()) {
    if (!loading->IsLoading()) break;
    co_await engine::NextFrame();
  }
  ShowNamedPopup(kActivityTextPopup);
}

bool ShowGameComplete(std::function<void()> onPlayAgain) {
  // A popup of another type also becomes null here and gives false, leaving the action unused.
  auto* popup = dynamic_cast<GameCompletePopup*>(LoadNamedPopup(kGameCompletePopup));
  if (!popup) return false;
  popup->OnClickPlayAgainAction = std::move(onPlayAgain);
  popup->Show();
  return true;
}

}  // namespace OmrikVault
