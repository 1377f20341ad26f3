#pragma once
// A pressable control: a click on it (press and release over it, no drag in between) raises
// onClick while it is active and interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  using ButtonClickedEvent = UIEvent<>;

  ButtonClickedEvent onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // A press by code (scripts, keyboard): the same as a click, with the same conditions.
  void Press();
};

}  // namespace engine
