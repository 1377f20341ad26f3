#pragma once
// An axis-aligned 2D rectangle by position (its minimum corner) and size, as UI and screen code
// use it. Containment is half-open: the min edges are inside, the max edges are not. A rect
// with a negative width or height is allowed and counts its x / y range from the far side.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(Vector2 position, Vector2 size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return Rect(xmin, ymin, xmax - xmin, ymax - ymin);
  }

  constexpr float xMin() const { return Mathf::Min(x, x + width); }
  constexpr float xMax() const { return Mathf::Max(x, x + width); }
  constexpr float yMin() const { return Mathf::Min(y, y + height); }
  constexpr float yMax() const { return Mathf::Max(y, y + height); }
  constexpr Vector2 position() const { return Vector2(x, y); }
  constexpr Vector2 size() const { return Vector2(width, height); }
  constexpr Vector2 center() const { return Vector2(x + width * 0.5f, y + height * 0.5f); }
  constexpr Vector2 min() const { return Vector2(xMin(), yMin()); }
  constexpr Vector2 max() const { return Vector2(xMax(), yMax()); }

  // Edge setters move one edge and keep the opposite one where it is.
  void SetXMin(float value) {
    float oldMax = x + width;
    x = value;
    width = oldMax - x;
  }
  void SetYMin(float value) {
    float oldMax = y + height;
    y = value;
    height = oldMax - y;
  }
  void SetXMax(float value) { width = value - x; }
  void SetYMax(float value) { height = value - y; }
  void SetPosition(Vector2 p) {
    x = p.x;
    y = p.y;
  }
  void SetSize(Vector2 s) {
    width = s.x;
    height = s.y;
  }
  // Moves the rect so its center is c, keeping the size.
  void SetCenter(Vector2 c) {
    x = c.x - width * 0.5f;
    y = c.y - height * 0.5f;
  }

  constexpr bool Contains(Vector2 point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  // True when the interiors intersect (touching edges do not overlap).
  constexpr bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
           other.yMin() < yMax();
  }

  // Point at normalised coordinates (0,0 = min corner, 1,1 = max corner), clamped to the rect.
  Vector2 NormalizedToPoint(Vector2 normalized) const {
    return Vector2(Mathf::Lerp(x, x + width, normalized.x),
                   Mathf::Lerp(y, y + height, normalized.y));
  }
  // Normalised coordinates of point, clamped to [0, 1].
  Vector2 PointToNormalized(Vector2 point) const {
    return Vector2(Mathf::InverseLerp(x, x + width, point.x),
                   Mathf::InverseLerp(y, y + height, point.y));
  }

  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
