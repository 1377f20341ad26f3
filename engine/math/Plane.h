#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal is unit length
// when built through the constructors; the positive side is the one the normal points to.
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  // Through inPoint, facing inNormal.
  Plane(Vector3 inNormal, Vector3 inPoint)
      : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  // Through three points; the normal follows Cross(b - a, c - a).
  Plane(Vector3 a, Vector3 b, Vector3 c)
      : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

  void SetNormalAndPosition(Vector3 inNormal, Vector3 inPoint) { *this = Plane(inNormal, inPoint); }

  // Signed distance: positive on the side the normal points to.
  float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
  bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
  bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
  Vector3 ClosestPointOnPlane(Vector3 point) const {
    return point - normal * GetDistanceToPoint(point);
  }
  Plane flipped() const {
    Plane p;
    p.normal = -normal;
    p.distance = -distance;
    return p;
  }
  void Flip() { *this = flipped(); }

  // Distance along the ray to the plane. True when the ray hits it in front of its origin. A
  // ray parallel to the plane gives false and enter 0; a plane behind the origin gives false
  // with a negative enter.
  bool Raycast(const Ray& ray, float& enter) const {
    float along = Vector3::Dot(ray.direction(), normal);
    float toPlane = -Vector3::Dot(ray.origin(), normal) - distance;
    if (Mathf::Approximately(along, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
  }
};

}  // namespace engine
