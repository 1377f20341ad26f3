#pragma once
// Targets for the operations a designer binds to the buttons of generic popups.
#include <string>

#include "engine/core/Component.h"

namespace OmrikVault {

class PopupCallbackHandler : public engine::Component {
 public:
  // Scrolls the main menu to the named section. The main menu's handler belongs to the front
  // end; until it registers, the request is only logged.
  void ScrollToSection(const std::string& section);
  // The int is a RealmID.
  void GoToRealm(int id);
  void QuitGame();
};

}  // namespace OmrikVault
