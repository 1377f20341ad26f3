#pragma once
// Gives pointer events (enter, exit, down, up, click, drags) to objects with 2D colliders: the
// pointer's screen point is taken to the world's z = 0 plane through the camera (without one,
// screen pixels are world points, as under an overlay canvas), and every collider containing
// that point is a hit, sensors included. Hits order by the sorting order of a renderer on the
// collider's object, then the collider enabled last first.
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  const ICanvasCamera* eventCamera() const override { return camera_; }

  void SetCamera(const ICanvasCamera* camera) { camera_ = camera; }

 private:
  const ICanvasCamera* camera_ = nullptr;
  std::vector<class Collider2D*> hits_;
};

}  // namespace engine
