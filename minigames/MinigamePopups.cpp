#include "minigames/MinigamePopups.h"

#include "frame/popups/PopupTemplates.h"
#include "minigames/creative/shared/DeleteConfirmationPopUp.h"

namespace OmrikVault {

void RegisterMinigamePopupTemplates() {
  PopupTemplates::RegisterSimplePopup<DeleteConfirmationPopUp>("PopupDeleteConfirmation", "DeleteConfirmation_Title",
                                                               "Popup_Close");
}

}  // namespace OmrikVault
