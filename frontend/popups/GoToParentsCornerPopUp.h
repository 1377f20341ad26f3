#pragma once
// The popup that leads to the parents' corner ("PopupGoToParentsCorner"), reached through the title registry. The front end fills in its content and
// buttons.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class GoToParentsCornerPopUp : public AnimatedOmrikPopup {};

}  // namespace OmrikVault
