#pragma once
// An axis-aligned integer rectangle (pixel or cell regions) by position and size. Containment
// is half-open: cells x .. x + width - 1 are inside.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace engine {

struct RectInt {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  constexpr RectInt() = default;
  constexpr RectInt(int x, int y, int width, int height)
      : x(x), y(y), width(width), height(height) {}
  constexpr RectInt(Vector2Int position, Vector2Int size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  constexpr int xMin() const { return Mathf::Min(x, x + width); }
  constexpr int xMax() const { return Mathf::Max(x, x + width); }
  constexpr int yMin() const { return Mathf::Min(y, y + height); }
  constexpr int yMax() const { return Mathf::Max(y, y + height); }
  constexpr Vector2Int position() const { return Vector2Int(x, y); }
  constexpr Vector2Int size() const { return Vector2Int(width, height); }
  constexpr Vector2Int min() const { return Vector2Int(xMin(), yMin()); }
  constexpr Vector2Int max() const { return Vector2Int(xMax(), yMax()); }
  constexpr Vector2 center() const {
    return Vector2(static_cast<float>(x) + static_cast<float>(width) * 0.5f,
                   static_cast<float>(y) + static_cast<float>(height) * 0.5f);
  }

  void SetMinMax(Vector2Int minPosition, Vector2Int maxPosition) {
    x = minPosition.x;
    y = minPosition.y;
    width = maxPosition.x - minPosition.x;
    height = maxPosition.y - minPosition.y;
  }
  // Shrinks this rect to its intersection with bounds (a zero size when they do not meet).
  void ClampToBounds(const RectInt& bounds) {
    int x0 = Mathf::Max(xMin(), bounds.xMin()), x1 = Mathf::Min(xMax(), bounds.xMax());
    int y0 = Mathf::Max(yMin(), bounds.yMin()), y1 = Mathf::Min(yMax(), bounds.yMax());
    x = x0;
    y = y0;
    width = Mathf::Max(0, x1 - x0);
    height = Mathf::Max(0, y1 - y0);
  }

  constexpr bool Contains(Vector2Int p) const {
    return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
  }
  // True when they share at least one cell.
  constexpr bool Overlaps(const RectInt& other) const {
    return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() &&
           other.yMax() > yMin();
  }

  friend constexpr bool operator==(const RectInt& a, const RectInt& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
  friend constexpr bool operator!=(const RectInt& a, const RectInt& b) { return !(a == b); }
};

}  // namespace engine
