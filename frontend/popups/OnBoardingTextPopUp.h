#pragma once
// The text popup of the onboarding sequences ("PopupOnBoardingText"), reached through the title registry. The front end fills in its content and
// buttons.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class OnBoardingTextPopUp : public AnimatedOmrikPopup {};

}  // namespace OmrikVault
