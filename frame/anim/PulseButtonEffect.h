#pragma once
// A pulse that follows its button: it pulses while the button on its object is active and
// enabled, and rests at its smallest scale while it is not. Once the button has been pressed
// (OnTouch, bound to the button's click by the scene) it stops following and keeps whatever
// scale it had.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/anim/PulseEffect.h"

namespace OmrikVault {

class PulseButtonEffect : public PulseEffect {
 public:
  void Start() override;
  void Update() override;

  void OnTouch() { mHasBeenPressed = true; }

  engine::Button* TheButton() const { return mButton.Get(); }
  bool ButtonCurrentState = true;

 private:
  engine::Handle<engine::Button> mButton;
  bool mHasBeenPressed = false;
};

}  // namespace OmrikVault
