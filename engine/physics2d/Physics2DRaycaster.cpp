#include "engine/physics2d/Physics2DRaycaster.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Physics2DRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  PhysicsWorld2D* world = PhysicsWorld2D::Current();
  if (!world || world->colliderCount() == 0) return;
  Vector2 point = eventData.position;
  float distance = 0;
  if (camera_) {
    const Ray ray = camera_->ScreenPointToRay(eventData.position);
    const float dz = ray.direction().z;
    if (std::fabs(dz) < 1e-6f) return;  // looking along the plane
    distance = -ray.origin().z / dz;
    if (distance < 0) return;  // the plane is behind the camera
    const Vector3 at = ray.GetPoint(distance);
    point = Vector2(at.x, at.y);
  }
  world->OverlapPointAll(point, hits_);
  const int count = static_cast<int>(hits_.size());
  for (int i = 0; i < count; ++i) {
    Collider2D* c = hits_[static_cast<std::size_t>(i)];
    RaycastResult r;
    r.gameObject = &c->gameObject();
    r.module = this;
    r.eventCamera = camera_;
    r.distance = distance;
    if (auto* renderer = c->gameObject().GetComponent<Renderer>()) r.sortingOrder = renderer->sortingOrder();
    r.depth = count - i;  // the first found (enabled last) on top
    r.index = static_cast<int>(results.size());
    r.screenPosition = eventData.position;
    r.worldPosition = Vector3(point.x, point.y, 0);
    results.push_back(r);
  }
}

}  // namespace engine
