#pragma once
// A value between a minimum and a maximum, dragged along the slider's rectangle (or the parent of
// its fill or handle). With whole numbers the value is rounded. Every change of value raises
// onValueChanged, except through SetValueWithoutNotify. The fill's anchors and the handle's
// position follow the value.
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  using SliderEvent = UIEvent<float>;
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  SliderEvent onValueChanged;

  void OnEnable() override;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Changing a limit keeps the value within the limits (notifying if that changes it).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 between the limits (0 when they are equal).
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  RectTransform* fillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* r);

  // The rectangle a drag moves along: the parent of the handle (or of the fill), or the slider's.
  RectTransform* track() const;
  // The point of the track, in its local units, where a pointer sets that normalised value.
  Vector2 TrackPointFor(float normalized) const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  float min_ = 0.0f;
  float max_ = 1.0f;
  bool whole_ = false;
  float value_ = 0.0f;
  Direction direction_ = Direction::LeftToRight;
  Handle<RectTransform> fill_;
  Handle<RectTransform> handle_;
};

}  // namespace engine
