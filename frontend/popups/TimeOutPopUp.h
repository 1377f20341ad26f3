#pragma once
// The play-time-is-up popup ("PopupTimeOut"), reached through the title registry. The front end fills in its content and
// buttons.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class TimeOutPopUp : public AnimatedOmrikPopup {};

}  // namespace OmrikVault
