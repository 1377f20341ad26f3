/*
 * Keeps a number within two limits and mirrors it onto the anchors of a fill and a handle. Value
 * and limit changes go through Set, which clamps, stores, redraws and then notifies. Pointer
 * presses and drags run the other way: UpdateDrag turns a screen position into a fraction of the
 * track, which SetNormalizedValue maps back to a value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // The limits may come in either order: 10 and 0 clamp the same as 0 and 10.
  float lo = Mathf::Min(min_, max_), hi = Mathf::Max(min_, max_);
  float c = Mathf::Clamp(v, lo, hi);
  if (whole_) c = Mathf::Round(c);
  return c;
}

void Slider::Set(float v, bool notify) {
  float nv = Clamp(v);
  // An unchanged value still redraws, because a limit may have moved: value 5 in 0..10 fills half
  // the track, but a quarter once the maximum is 20.
  if (nv == value_) {
    UpdateVisuals();
    return;
  }
  value_ = nv;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  if (min_ == v) return;
  min_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (max_ == v) return;
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
  if (whole_ == v) return;
  whole_ = v;
  Set(value_, true);
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(min_, max_)) return 0.0f;
  return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(min_, max_, v)); }

void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fill_.Get()) {
    Vector2 amin = fill->anchorMin(), amax = fill->anchorMax();
    // Reversed directions grow the fill from the far end: at n = 0.25 it spans 0.75..1 and the
    // handle sits at 0.75. Anchors on the other axis are kept.
    if (reversed()) {
      amin[a] = 1.0f - n;
      amax[a] = 1.0f;
    } else {
      amin[a] = 0.0f;
      amax[a] = n;
    }
    fill->SetAnchors(amin, amax);
  }
  if (RectTransform* handle = handle_.Get()) {
    Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
    float p = reversed() ? 1.0f - n : n;
    amin[a] = p;
    amax[a] = p;
    handle->SetAnchors(amin, amax);
  }
}

RectTransform* Slider::track() const {
  RectTransform* track = nullptr;
  // The handle's anchors are fractions of its parent, so measuring there keeps it under the
  // pointer.
  if (RectTransform* h = handle_.Get()) track = h->parentRect();
  if (!track)
    if (RectTransform* f = fill_.Get()) track = f->parentRect();
  if (!track) track = GetComponent<RectTransform>();
  return track;
}

Vector2 Slider::TrackPointFor(float normalized) const {
  RectTransform* t = track();
  if (!t) return {};
  const Rect r = t->rect();
  const float along = reversed() ? 1.0f - Mathf::Clamp01(normalized) : Mathf::Clamp01(normalized);
  Vector2 local = r.center();
  if (axis() == 0) local.x = r.xMin() + along * r.width;
  else local.y = r.yMin() + along * r.height;
  return local;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* track = this->track();
  if (!track) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, eventData.pressEventCamera(), local))
    return;
  Rect r = track->rect();
  const int a = axis();
  float length = r.size()[a];
  if (length <= 0) return;
  // Inverse of TrackPointFor: on a track starting at -50 and 200 long, local 0 gives 0.25, or 0.75
  // when reversed. Clamping makes a drag past an end hold that limit.
  float t = Mathf::Clamp01((local[a] - r.position()[a]) / length);
  SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
