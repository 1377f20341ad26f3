#pragma once
// The back button of an event scene: back to the main menu behind the loading screen.
#include "engine/core/Component.h"

namespace OmrikVault {

class EventSceneHandler : public engine::Component {
 public:
  void OnClickBack();
};

}  // namespace OmrikVault
