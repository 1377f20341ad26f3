#pragma once
// Hits the graphics of its canvas. The canvas's hierarchy is walked in draw order (parents
// before children, siblings in order, so the later one draws on top); every active raycast
// target that contains the point and accepts it (an image's alpha test) is a hit, unless a canvas
// group above it stops raycasts. A nested canvas with a raycaster of its own is left to that one.
#include <vector>

#include "engine/math/Matrix4x4.h"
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
  struct WalkEntry {
    Transform* node;
    Matrix4x4 parentWorld;
    Vector2 parentSize;
    bool raycastsAllowed;
    int sortingOrder;
  };
  std::vector<WalkEntry> stack_;
  bool ignoreReversed_ = true;
};

}  // namespace engine
