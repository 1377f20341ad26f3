/*
 * Pointer events and property changes are turned into a visual state and shown on a target graphic
 * as a tint or a replacement sprite. Handlers and setters update their fields and call
 * RefreshState, which derives the state anew from the interactable and pointer flags and passes it
 * to ApplyState.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
  // A graphic chosen through SetTargetGraphic wins, even when the choice was null.
  if (!targetSet_ && !targetGraphic_.Get()) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { RefreshState(); }

void Selectable::OnDisable() {
  pointerInside_ = false;
  pointerDown_ = false;
  // Applied directly, because RefreshState would show Disabled on a control that is not
  // interactable.
  ApplyState(SelectionState::Normal);
}

void Selectable::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  // Drops the press, so the control does not look pressed if it becomes interactable again while
  // the pointer is held.
  if (!v) pointerDown_ = false;
  RefreshState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTransition(Transition t) {
  // Leaving a transition clears what it set, so the graphic shows its own look again.
  if (Graphic* g = targetGraphic()) {
    g->SetTint(Color::white);
    if (auto* img = dynamic_cast<Image*>(g)) img->SetOverrideSprite(nullptr);
  }
  transition_ = t;
  RefreshState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  targetSet_ = true;
  RefreshState();
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  RefreshState();
}

void Selectable::SetSpriteState(const SpriteState& s) {
  spriteState_ = s;
  RefreshState();
}

// The order sets the priority: Disabled hides pointer states. A press shows only while the pointer
// is inside, so sliding off while holding gives Normal and sliding back gives Pressed.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::RefreshState() { ApplyState(currentSelectionState()); }

void Selectable::ApplyState(SelectionState state) {
  Graphic* g = targetGraphic();
  if (!g) return;
  switch (transition_) {
    case Transition::None:
      break;
    case Transition::ColorTint: {
      Color c = colors_.normalColor;
      switch (state) {
        case SelectionState::Highlighted: c = colors_.highlightedColor; break;
        case SelectionState::Pressed: c = colors_.pressedColor; break;
        case SelectionState::Selected: c = colors_.selectedColor; break;
        case SelectionState::Disabled: c = colors_.disabledColor; break;
        case SelectionState::Normal: break;
      }
      g->SetTint(c * colors_.colorMultiplier);
      break;
    }
    case Transition::SpriteSwap: {
      auto* img = dynamic_cast<Image*>(g);
      // Sprites can be swapped only on an Image; other graphics stay as they are.
      if (!img) break;
      SpritePtr s;
      switch (state) {
        case SelectionState::Highlighted: s = spriteState_.highlightedSprite; break;
        case SelectionState::Pressed: s = spriteState_.pressedSprite; break;
        case SelectionState::Selected: s = spriteState_.selectedSprite; break;
        case SelectionState::Disabled: s = spriteState_.disabledSprite; break;
        case SelectionState::Normal: break;
      }
      // Normal leaves the sprite null, which removes the override.
      img->SetOverrideSprite(std::move(s));
      break;
    }
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  RefreshState();
}

// Not gated by IsInteractable, so a press ends even if the control was disabled meanwhile.
void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  RefreshState();
}

// Tracked while not interactable too, so the highlight is right once interaction returns and the
// state is refreshed.
void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  RefreshState();
}

}  // namespace engine
