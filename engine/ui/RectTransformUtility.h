#pragma once
// Conversions between screen pixels and interface rectangles. `camera` is the camera of the
// rectangle's canvas (Canvas::EventCamera()): null for overlays, where world coordinates are
// screen pixels.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class RectTransformUtility {
 public:
  // The world point on the rectangle's plane under the screen point. False when the camera's
  // ray runs parallel to the plane or away from it.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const ICanvasCamera* camera, Vector3& worldPoint);
  // The same point in the rectangle's local coordinates (the pivot at the origin).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                 const ICanvasCamera* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                           const ICanvasCamera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const ICanvasCamera* camera, const Vector3& world);
};

}  // namespace engine
