#pragma once
// Clips everything below its object to its object's rectangle (scroll views' viewports). Masks
// nest: a child mask clips to the part of its rectangle inside its parent's. The renderer clips
// with the rectangle's screen bounds, so a rotated mask clips to the box around it.
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

// The same clipping, with the mask's own picture drawn or not. Only rectangles clip: the
// picture's shape does not.
class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool show) { showMaskGraphic_ = show; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
