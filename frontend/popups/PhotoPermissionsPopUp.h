#pragma once
// The instructions for granting the gallery permission ("PopupPhotoPermissions"). Closing it
// raises PermissionsPopUpClosed, so that the permission section can look at the permission again.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class PhotoPermissionsPopUp : public AnimatedOmrikPopup {
 public:
  engine::Handle<engine::Text> _PopUpText;
  engine::Event<PhotoPermissionsPopUp&> PermissionsPopUpClosed;

  void Show() override;
  void ClosePopUp();
};

}  // namespace OmrikVault
