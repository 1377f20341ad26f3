#pragma once
// The popup that asks before a creation of the creative minigames is deleted
// ("PopupDeleteConfirmation"), reached through the title registry: yes clears the painting
// canvas (when one is open) and writes it at once; no only closes the popup.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class DeleteConfirmationPopUp : public AnimatedOmrikPopup {
 public:
  void OnClickOk();
  void OnClickCancel() { Hide(); }
};

}  // namespace OmrikVault
