#pragma once
// The popup that asks before a creation of the creative minigames is deleted
// ("PopupDeleteConfirmation"), reached through the title registry.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class DeleteConfirmationPopUp : public AnimatedOmrikPopup {};

}  // namespace OmrikVault
