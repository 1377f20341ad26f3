/*
 * Registers the builder that assembles the delete confirmation popup, with its heading and two
 * buttons, on the root it is given.
 */
#include "minigames/MinigamePopups.h"

#include "frame/popups/PopupTemplates.h"
#include "minigames/creative/shared/DeleteConfirmationPopUp.h"

namespace OmrikVault {

void RegisterMinigamePopupTemplates() {
  engine::TemplateCatalog::Register("PopUps/PopupDeleteConfirmation", [](engine::GameObject& root) {
    auto* popup = root.AddComponent<DeleteConfirmationPopUp>();
    engine::RectTransform& body = PopupTemplates::BuildAnimatedShell(root, *popup, PopupTemplates::cBodySize);
    PopupTemplates::Heading(body, "DeleteConfirmation_Title");
    // The buttons hold a handle, so a click after the popup is destroyed does nothing.
    engine::Handle<DeleteConfirmationPopUp> self(popup);
    // Half the body height down from the centre, then 90 up: a body 800 high would give -310.
    const float y = -PopupTemplates::cBodySize.y * 0.5f + 90;
    PopupTemplates::AddButton(body, "OkButton", "DeleteConfirmation_Yes", {-200, y}, [self] {
      if (auto* p = self.Get()) p->OnClickOk();
    }, "OnClickOk");
    PopupTemplates::AddButton(body, "CancelButton", "DeleteConfirmation_No", {200, y}, [self] {
      if (auto* p = self.Get()) p->OnClickCancel();
    }, "OnClickCancel");
  });
}

}  // namespace OmrikVault
