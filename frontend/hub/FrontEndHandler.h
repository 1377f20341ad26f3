#pragma once
// The hub's heads-up display: a way back to the main menu and the way into the parents' corner,
// behind the parental gate. The hub's camera sequences switch the whole display off and on.
#include <vector>

#include "base/OmrikSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class FrontEndHandler : public OmrikSingleton<FrontEndHandler> {
 public:
  static constexpr const char* cSplashScreen = "Splash_Screen";
  static constexpr const char* cParentsCornerScreen = "Parents_Corner";

  // The display's objects, switched together.
  std::vector<engine::Handle<engine::GameObject>> _HudUI;

  void Start() override;

  // Every object of the display active (true) or inactive (false).
  void TurnOnHudButtons(bool state);
  // To the main menu, behind the loading screen.
  void OnClickBack();
  // Hides every popup, then opens the parental gate, whose pass leads to the parents' corner.
  void OnClickParentsCorner();
  void TriggerScreenAnalytics();
};

}  // namespace OmrikVault
