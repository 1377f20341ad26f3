/*
 * Loads the age gate on demand, brings it to the front and opens it for one caller's action; a
 * second function switches to the parents' corner.
 */
#include "frontend/popups/ParentalGate.h"

#include "frame/contexts/GameContextManager.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frontend/popups/AgeVerification.h"

namespace OmrikVault {

bool OpenParentalGate(std::function<void()> onSuccess) {
  OmrikPopUpHandler* handler = OmrikPopUpHandler::Get();
  GameSpecificPopUps* popups = handler ? handler->GetTitleSpecificPopUps<GameSpecificPopUps>() : nullptr;
  // Must precede Get(): the gate registers itself only when its object wakes.
  if (popups) popups->LoadPopUp("AgeVerification");
  AgeVerification* gate = AgeVerification::Get();
  // On false, onSuccess is dropped without having run.
  if (!gate) return false;
  gate->transform().SetAsLastSibling();
  gate->Show();
  gate->Show(std::move(onSuccess));
  return true;
}

void GoToParentsCornerContext() {
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::ParentCorner, true);
}

}  // namespace OmrikVault
