/*
 * Mirrors a piece through its x scale, compensating on its direct children.
 */
#include "frame/ui/FlipOrientation.h"

namespace OmrikVault {

void FlipOrientation::FlipHorizontally(engine::Transform& transform) const {
  engine::Vector3 s = transform.localScale();
  transform.SetLocalScale(engine::Vector3(-s.x, s.y, s.z));
  for (engine::Transform* child : transform.children()) {
    engine::Vector3 p = child->localPosition();
    // The two negations cancel: under a parent scale of -1, a child moved from x = 3 to -3 still
    // appears at 3.
    child->SetLocalPosition(engine::Vector3(-p.x, p.y, p.z));
    engine::Vector3 cs = child->localScale();
    child->SetLocalScale(engine::Vector3(-cs.x, cs.y, cs.z));
  }
}

void FlipOrientation::ResetHorizontally(engine::Transform& transform) const {
  transform.SetLocalScale(engine::Vector3(1, 1, 1));
}

}  // namespace OmrikVault
