#include "frame/anim/PulseButtonEffect.h"

#include "engine/core/GameObject.h"

namespace OmrikVault {

void PulseButtonEffect::Start() {
  PulseEffect::Start();
  ButtonCurrentState = true;
  mButton = GetComponent<engine::Button>();
}

void PulseButtonEffect::Update() {
  if (mHasBeenPressed) return;
  PulseEffect::Update();
  // Without a button (or once it is gone) there is nothing to follow: it pulses as a plain pulse.
  engine::Button* button = mButton.Get();
  if (!button) return;
  const bool active = button->isActiveAndEnabled();
  if (active == ButtonCurrentState) return;
  if (active)
    StartPulse();
  else
    StopPulse();
  ButtonCurrentState = active;
}

}  // namespace OmrikVault
