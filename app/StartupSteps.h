#pragma once
// What the app does at the steps of the frame's start-up chain.
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"

namespace zorbel {

// In the global managers' scene: switches the music to the hub track when the start-up chain
// starts the main menu's load.
class StartupMusic : public engine::Component {
 public:
  void Awake() override;

 private:
  engine::Subscription mMainMenuLoading;
};

}  // namespace zorbel
