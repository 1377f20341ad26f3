#pragma once
// The on-screen switch of the dyslexia-friendly font mode: a toggle and the two texts shown for
// its on and off states.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"

namespace OmrikVault {

class DyslexicFontButtonHandler : public engine::Component {
 public:
  engine::Handle<engine::Toggle> _DyslexicToggle;
  engine::Handle<engine::GameObject> _OnText;
  engine::Handle<engine::GameObject> _OffText;

  void Start() override;
  // Bound to the toggle's change; reads the toggle's state (the argument is not used).
  void OnClickDyslexicButton(bool isOn);
  void DyslexiaCheckboxCheck();
};

}  // namespace OmrikVault
