#pragma once
// Hits the graphics of its canvas. The canvas's hierarchy is walked in draw order (parents
// before children, siblings in order, so the later one draws on top); every active raycast
// target that contains the point and accepts it (an image's alpha test) is a hit, unless a canvas
// group above it stops raycasts. A nested canvas with a raycaster of its own is left to that one.
// Masks clip hits as they clip drawing: a point outside a mask's rectangle on the screen reaches
// nothing below the mask (the hidden part of a scroll view's content); a turned mask clips to its
// turned rectangle, not to the box around it.
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/ui/OrientedClip.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;
class Transform;

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Awake() override;
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  const ICanvasCamera* eventCamera() const override;

  // Back-facing graphics (rotated away from the screen) are ignored unless this is off.
  bool ignoreReversedGraphics() const { return ignoreReversed_; }
  void SetIgnoreReversedGraphics(bool v) { ignoreReversed_ = v; }

 private:
  // The walk carries each node's parent placement down, so that no node asks its parents again.
  // Screen points that may hit, edges included: the boxes of the masks above, intersected.
  struct ScreenBox {
    float x0 = -1e30f, y0 = -1e30f, x1 = 1e30f, y1 = 1e30f;
    bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  };
  struct WalkEntry {
    Transform* node;
    Matrix4x4 parentWorld;
    Vector2 parentSize;
    bool raycastsAllowed;
    int sortingOrder;
    ScreenBox clip;
    int oriented;  // index into oriented_ of the turned masks above; -1: none
  };
  std::vector<WalkEntry> stack_;
  std::vector<OrientedClip> oriented_;
  bool ignoreReversed_ = true;
};

}  // namespace engine
