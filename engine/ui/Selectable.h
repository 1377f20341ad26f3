#pragma once
// Base of the controls a child presses: whether it can be used, and how its look follows its
// state (normal, highlighted under the pointer, pressed, disabled) by tinting its target graphic
// or swapping the target image's sprite. A control in a canvas group that is not interactable
// cannot be used either.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct ColorBlock {
  Color normalColor = Color::white;
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;
};

struct SpriteState {
  SpritePtr highlightedSprite;
  SpritePtr pressedSprite;
  SpritePtr selectedSprite;
  SpritePtr disabledSprite;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable, and no enclosing canvas group forbids it.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t);
  Graphic* targetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* g);
  Graphic* image() const { return targetGraphic(); }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c);
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& s);

  SelectionState currentSelectionState() const;
  // Re-applies the look of the current state (after a canvas group changed, say).
  void RefreshState();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

 private:
  void ApplyState(SelectionState state);

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Handle<Graphic> targetGraphic_;
  bool targetSet_ = false;
  ColorBlock colors_;
  SpriteState spriteState_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
