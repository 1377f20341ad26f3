/*
 * Scrolling works by moving the content's anchored position and comparing content and view extents
 * in the view's local space. Drag, wheel and glide requests each work out a position, and
 * CalculateOffset tells how far it lies out of bounds. LateUpdate advances a glide, springs or
 * coasts the content when no drag is on, and samples the velocity during a drag so that the
 * content can coast afterwards. Moves go through SetContentAnchoredPosition or
 * SetNormalizedPosition, which raise onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Gaps up to this size count as being in bounds, so rounding errors do not start a correction.
constexpr float kBoundsTolerance = 0.001f;
}

void ScrollRect::Awake() { RectTransform::Ensure(gameObject()); }

void ScrollRect::OnDisable() {
  dragging_ = false;
  gliding_ = false;
  velocity_ = Vector2::zero;
}

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetComponent<RectTransform>();
}

// Null also when there is no canvas above; screen pixels are then taken as world coordinates.
const ICanvasCamera* ScrollRect::EventCameraFor() const {
  Canvas* c = gameObject().GetComponentInParent<Canvas>(true);
  return c ? c->EventCamera() : nullptr;
}

ScrollRect::Extents ScrollRect::ViewBounds() const {
  RectTransform* v = viewRect();
  if (!v) return {};
  Rect r = v->rect();
  return {r.min(), r.max()};
}

// Takes the content's corners through world space into the view's space, so its scale and rotation
// count. The result is the upright box around them.
ScrollRect::Extents ScrollRect::ContentBounds() const {
  RectTransform* c = content_.Get();
  RectTransform* v = viewRect();
  if (!c || !v) return {};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
  for (auto& w : corners) {
    Vector3 l = v->transform().InverseTransformPoint(w);
    mn = Vector2::Min(mn, Vector2(l.x, l.y));
    mx = Vector2::Max(mx, Vector2(l.x, l.y));
  }
  // Content smaller than the view counts as the view's size, placed by the content's pivot, so
  // that a short list rests where its pivot says rather than sliding about.
  Extents view = ViewBounds();
  Vector2 size = mx - mn, centre = (mn + mx) * 0.5f, pivot = c->pivot();
  Vector2 excess = view.size() - size;
  for (int a = 0; a < 2; ++a) {
    if (excess[a] > 0) {
      // A view from -50 to 50 and content from 10 to 50 with pivot 1 leave an excess of 60. The
      // centre moves from 30 to 0 and the size becomes 100, so the content's top edge stays at 50
      // and no correction arises.
      centre[a] -= excess[a] * (pivot[a] - 0.5f);
      size[a] = view.size()[a];
    }
  }
  return {centre - size * 0.5f, centre + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Extents view = ViewBounds();
  Extents content = ContentBounds();
  Vector2 mn = content.min + delta, mx = content.max + delta;
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal_) || (a == 1 && !vertical_)) continue;
    // A negative minOffset is a gap at the left or bottom, a positive maxOffset one at the right
    // or top. With a view of 0 to 100 and content of 0 to 300 moved by 20, minOffset is -20, which
    // takes the content back to the edge.
    float minOffset = view.min[a] - mn[a];
    float maxOffset = view.max[a] - mx[a];
    if (minOffset < -kBoundsTolerance) offset[a] = minOffset;
    else if (maxOffset > kBoundsTolerance) offset[a] = maxOffset;
  }
  return offset;
}

// Turns a pull past the edge into a smaller stretch that approaches the view's size but does not
// reach it. A pull of 50 in a view of 100 gives about 21.6. The sign follows the pull.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

float ScrollRect::horizontalNormalizedPosition() const {
  Extents view = ViewBounds(), content = ContentBounds();
  float hidden = content.size().x - view.size().x;
  // Nothing is hidden, so there is no range to divide by and the answer is one end or the other.
  if (hidden <= kBoundsTolerance) return view.min.x > content.min.x ? 1.0f : 0.0f;
  // A view starting at 0 and content from -50 to 250 hide 200 of 300, which gives 50 / 200 = 0.25.
  return (view.min.x - content.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  Extents view = ViewBounds(), content = ContentBounds();
  float hidden = content.size().y - view.size().y;
  if (hidden <= kBoundsTolerance) return view.min.y > content.min.y ? 1.0f : 0.0f;
  return (view.min.y - content.min.y) / hidden;
}

// Each axis is applied by itself, so onValueChanged can be raised twice.
void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Extents view = ViewBounds(), content = ContentBounds();
  float hidden = content.size()[axis] - view.size()[axis];
  // The inverse of the normalised getters: 0.25 with 200 hidden puts the content's lower edge 50
  // below the view's.
  float contentMin = view.min[axis] - value * hidden;
  float shift = contentMin - content.min[axis];
  if (Mathf::Abs(shift) <= 0.01f) return;
  Vector2 p = c->anchoredPosition();
  p[axis] += shift;
  // Otherwise inertia would carry the content away from the position just set.
  velocity_[axis] = 0;
  Vector2 before = c->anchoredPosition();
  c->SetAnchoredPosition(p);
  if (c->anchoredPosition() != before) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Vector2 current = c->anchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::ScrollToChild(const RectTransform& child, float seconds) {
  RectTransform* c = content_.Get();
  RectTransform* v = viewRect();
  if (!c || !v) return;
  Vector3 corners[4];
  child.GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the child's centre.
  Vector3 a = v->transform().InverseTransformPoint(corners[0]);
  Vector3 b = v->transform().InverseTransformPoint(corners[2]);
  Vector2 childCentre((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
  Vector2 current = c->anchoredPosition();
  Vector2 target = current + (v->rect().center() - childCentre);
  if (!horizontal_) target.x = current.x;
  if (!vertical_) target.y = current.y;
  // Near an end of the content the child stops short of the centre, so that the content still
  // covers the view; Unrestricted movement gets no correction.
  target += CalculateOffset(target - current);
  velocity_ = Vector2::zero;
  if (seconds <= 0) {
    gliding_ = false;
    SetContentAnchoredPosition(target);
    return;
  }
  gliding_ = true;
  glideFrom_ = current;
  glideTo_ = target;
  glideTime_ = 0;
  // Positive here, as zero or less returned above, so LateUpdate can divide by it.
  glideDuration_ = seconds;
}

// Coasting content stops here, before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2::zero; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* v = viewRect();
  if (!isActiveAndEnabled() || !content_.Get() || !v) return;
  pointerStartLocal_ = Vector2::zero;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.position, EventCameraFor(), pointerStartLocal_);
  // OnDrag computes from these two starting points and not from the previous event, so errors do
  // not add up and the content returns when the pointer does.
  contentStartPosition_ = content_.Get()->anchoredPosition();
  dragging_ = true;
  gliding_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* v = viewRect();
  RectTransform* c = content_.Get();
  if (!dragging_ || !isActiveAndEnabled() || !c || !v) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, eventData.position, EventCameraFor(), local)) return;
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - c->anchoredPosition());
  // Puts the content at the edge it passed. Clamped movement stays there, while Elastic adds the
  // damped stretch back: for an offset of -50 in a view of 100, about 21.6 past the edge.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    Extents view = ViewBounds();
    for (int a = 0; a < 2; ++a)
      if (offset[a] != 0) position[a] -= RubberDelta(offset[a], view.size()[a]);
  }
  SetContentAnchoredPosition(position);
}

// The velocity stays, and LateUpdate goes on from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* c = content_.Get();
  if (!isActiveAndEnabled() || !c) return;
  Vector2 delta = eventData.scrollDelta;
  // Positive wheel movement lowers the content, which brings what lies above into view.
  delta.y *= -1;
  if (vertical_ && !horizontal_) {
    // With a single scrolling axis the larger of the two deltas drives it, so a sideways wheel
    // also scrolls a vertical list.
    if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = c->anchoredPosition() + delta * scrollSensitivity_;
  // Elastic content may overshoot here; LateUpdate springs it back.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  Engine* engine = Engine::Current();
  // Unscaled time keeps scrolling independent of the game's time scale.
  float dt = engine ? engine->time().unscaledDeltaTime : 0.0f;
  Vector2 position = c->anchoredPosition();

  if (gliding_ && !dragging_) {
    glideTime_ += dt;
    float t = Mathf::Clamp01(glideTime_ / glideDuration_);
    if (t >= 1) {
      gliding_ = false;
      SetContentAnchoredPosition(glideTo_);  // exactly there at the end
    } else {
      SetContentAnchoredPosition(Vector2::Lerp(glideFrom_, glideTo_, Mathf::SmoothStep(0, 1, t)));
    }
  } else if (!dragging_) {
    // At rest and inside the bounds: nothing to do (a static screen costs one bounds check).
    Vector2 offset = CalculateOffset(Vector2::zero);
    bool moving = velocity_ != Vector2::zero;
    if (moving || offset != Vector2::zero) {
      Vector2 p = position;
      for (int a = 0; a < 2; ++a) {
        // Decided per axis, so one axis can spring back while the other coasts. The spring starts
        // from the current velocity and stores the new one for the next frame.
        if (movementType_ == MovementType::Elastic && offset[a] != 0) {
          float speed = velocity_[a];
          float smooth = elasticity_;
          p[a] = Mathf::SmoothDamp(position[a], position[a] + offset[a], speed, smooth, Mathf::Infinity, dt);
          if (Mathf::Abs(speed) < 1) speed = 0;
          velocity_[a] = speed;
        } else if (inertia_) {
          // The rate is the share of speed left after one second: at 0.135, 1000 units per second
          // fall to 135, whatever the frame rate. Speeds below 1 become 0, so the content comes to
          // rest.
          velocity_[a] *= std::pow(deceleration_, dt);
          if (Mathf::Abs(velocity_[a]) < 1) velocity_[a] = 0;
          p[a] += velocity_[a] * dt;
        } else {
          velocity_[a] = 0;
        }
      }
      if (movementType_ == MovementType::Clamped) {
        // Stops at the edge and drops the speed on that axis, which would otherwise keep pushing
        // against it.
        Vector2 o = CalculateOffset(p - position);
        p += o;
        for (int a = 0; a < 2; ++a)
          if (o[a] != 0) velocity_[a] = 0;
      }
      SetContentAnchoredPosition(p);
    }
  } else if (inertia_ && dt > 0 && havePrev_) {
    // Blends towards the measured speed, by about a sixth per frame at 60 frames per second, so
    // one uneven frame does not decide the coasting speed.
    Vector2 newVelocity = (position - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
  }
  // Recorded outside drags too, so a drag's first sample does not include older movement.
  prevPosition_ = c->anchoredPosition();
  havePrev_ = true;
}

}  // namespace engine
