#pragma once
// Sits on an animated popup body; the body's closing clip ends with the animation event
// "OnClosingAnimationFinish", which completes the hide of the nearest animated popup at or above.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace OmrikVault {

class PopUpAnimationEventListener : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* cClosingAnimationFinish = "OnClosingAnimationFinish";

  PopUpAnimationEventListener();
  void OnClosingAnimationFinish();
};

}  // namespace OmrikVault
