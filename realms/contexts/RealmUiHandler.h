#pragma once
// The in-realm heads-up display: the back button to the main menu and the storybook button.
// Either press switches both buttons off at once, so a second press cannot start a second change.
#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace OmrikVault {

class RealmUiHandler : public engine::Component {
 public:
  engine::Button* _BackButton = nullptr;
  engine::Button* _StoryBookButton = nullptr;

  void OnClickReturnToFrontEnd();
  void OnClickStoryBook();

  void OnButtonPress();
  void TriggerAnalyticsEvent();
};

}  // namespace OmrikVault
