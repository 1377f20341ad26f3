#pragma once
// The popup that leads to the parents' corner when a picture cannot be saved for want of the
// gallery permission ("PopupGoToParentsCorner"). Its button opens the parental gate, whose success
// goes to the corner; its close button hides it.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class GoToParentsCornerPopUp : public AnimatedOmrikPopup {
 public:
  // The animated show; a gate that is up is taken down with its closing animation.
  void Show() override;
  void GoToParentsCorner();
  void ClosePopUp() { Hide(); }
};

}  // namespace OmrikVault
