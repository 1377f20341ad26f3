#pragma once
// The popup that asks for the photo gallery permission ("PopupPhotoPermissions"), reached through the title registry. The front end fills in its content and
// buttons.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class PhotoPermissionsPopUp : public AnimatedOmrikPopup {};

}  // namespace OmrikVault
