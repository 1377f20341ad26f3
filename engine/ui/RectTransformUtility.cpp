#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const ICanvasCamera* camera, Vector3& worldPoint) {
  const Transform& t = rect.transform();
  Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                   : Ray(Vector3(screenPoint.x, screenPoint.y, -100.0f), Vector3(0, 0, 1));
  Plane plane(t.rotation() * Vector3(0, 0, -1), t.position());
  float enter = 0;
  // A plane behind the ray's origin still gives the point for overlays, whose ray starts at an
  // arbitrary depth; a camera ray must hit the plane in front.
  bool hit = plane.Raycast(ray, enter);
  if (!hit && (camera || Mathf::Approximately(Vector3::Dot(ray.direction(), plane.normal), 0.0f))) {
    worldPoint = Vector3::zero;
    return false;
  }
  worldPoint = ray.GetPoint(enter);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const ICanvasCamera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) {
    localPoint = Vector2::zero;
    return false;
  }
  Vector3 local = rect.transform().InverseTransformPoint(world);
  localPoint = Vector2(local.x, local.y);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const ICanvasCamera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  Rect r = rect.rect();
  // Edges count as inside, so that adjacent cells leave no dead line between them.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const ICanvasCamera* camera, const Vector3& world) {
  if (!camera) return Vector2(world.x, world.y);
  return camera->WorldToScreenPoint(world);
}

}  // namespace engine
