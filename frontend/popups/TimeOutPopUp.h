#pragma once
// The play-time-is-up popup ("PopupTimeOut"). It has no close button: showing it stops the
// player, and only its parents' corner button leads on, through the parental gate. A grown-up who
// passes the gate lifts the limit (UnlimitedTime, the start time kept) and goes to the corner.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class TimeOutPopUp : public AnimatedOmrikPopup {
 public:
  void Show() override;
  void OnClickParentsCorner();
  void GoToParentsCorner();
};

}  // namespace OmrikVault
