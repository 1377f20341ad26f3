#pragma once
// A view that scrolls its content by dragging, horizontally, vertically or both. The content is
// a rectangle inside the viewport (the view's own rectangle when no viewport is set); its
// anchored position is the scroll position. Clamped movement keeps the content covering the
// view; elastic movement lets it stretch past the edge and springs back; unrestricted does
// neither. With inertia the content keeps moving after a drag and slows down.
//
// The normalised position is 0..1 per axis: 0 shows the content's left / bottom edge, 1 its
// right / top edge. onValueChanged reports it whenever the content moves.
//
// The drag callbacks are virtual, so that a view nested in another can pass drags along.
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  using ScrollRectEvent = UIEvent<Vector2>;

  ScrollRectEvent onValueChanged;

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* v) { viewport_ = v; }
  // The rectangle the content is seen through.
  RectTransform* viewRect() const;

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float r) { deceleration_ = Mathf::Clamp01(r); }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2::zero; }
  bool isDragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  // Glides the content over `seconds` (unscaled, frame-stepped) until the child's centre is at
  // the view's centre, as far as the movement type allows; 0 jumps at once. A drag stops it.
  void ScrollToChild(const RectTransform& child, float seconds = 0.25f);
  bool isScrollingToChild() const { return gliding_; }

  // Moves the content, keeping an axis that does not scroll where it is. Raises onValueChanged
  // when the content moved.
  void SetContentAnchoredPosition(Vector2 position);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // Content and view extents in the view's local space, as [min, max] per axis.
  struct Extents {
    Vector2 min;
    Vector2 max;
    Vector2 size() const { return max - min; }
  };
  Extents ViewBounds() const;
  Extents ContentBounds() const;

 protected:
  // How far the content must move to be back within bounds after moving by delta.
  Vector2 CalculateOffset(Vector2 delta) const;
  const ICanvasCamera* EventCameraFor() const;

 private:
  void SetNormalizedPosition(float value, int axis);
  static float RubberDelta(float overStretching, float viewSize);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float scrollSensitivity_ = 1.0f;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  bool havePrev_ = false;
  bool gliding_ = false;
  Vector2 glideFrom_;
  Vector2 glideTo_;
  float glideTime_ = 0;
  float glideDuration_ = 0;
};

}  // namespace engine
