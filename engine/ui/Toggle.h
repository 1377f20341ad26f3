#pragma once
// An on/off control. A click flips it (within a group that does not allow switching off, a click
// on the toggle that is on does nothing); every change of state raises onValueChanged, except
// through SetIsOnWithoutNotify. The checkmark graphic shows while it is on.
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {


class Toggle : public Selectable, public IPointerClickHandler {
 public:
  using ToggleEvent = UIEvent<bool>;

  ToggleEvent onValueChanged;

  ~Toggle() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }

  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  friend class ToggleGroup;
  void Set(bool value, bool notify);
  void ShowCheckmark();

  bool isOn_ = false;
  Handle<ToggleGroup> group_;
  Handle<Graphic> graphic_;
};

}  // namespace engine
