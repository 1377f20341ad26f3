#pragma once
// The text popup of the onboarding sequences ("PopupOnBoardingText"), reached through the title
// registry: one line of guidance for the child, such as the hub's invitation to tap and move.
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class OnBoardingTextPopUp : public AnimatedOmrikPopup {
 public:
  engine::Handle<engine::Text> _Text;

  // Shows the text of that id in the current language.
  void SetUpText(std::string_view label);
};

}  // namespace OmrikVault
