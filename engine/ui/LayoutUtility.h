#pragma once
// The sizes an object asks of a layout, per axis (0 width, 1 height): a layout element's values
// where set, else a layout group's (computed from its own children), else its graphic's content
// size; 0 when none speaks. Preferred is never below min.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
  static float GetMinWidth(const RectTransform& r) { return GetMinSize(r, 0); }
  static float GetMinHeight(const RectTransform& r) { return GetMinSize(r, 1); }
  static float GetPreferredWidth(const RectTransform& r) { return GetPreferredSize(r, 0); }
  static float GetPreferredHeight(const RectTransform& r) { return GetPreferredSize(r, 1); }
  static float GetFlexibleWidth(const RectTransform& r) { return GetFlexibleSize(r, 0); }
  static float GetFlexibleHeight(const RectTransform& r) { return GetFlexibleSize(r, 1); }
  // Whether a child takes part in its parent's layout (active, not ignoring layout).
  static bool TakesPart(const RectTransform& rect);
};

}  // namespace engine
