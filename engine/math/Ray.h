#pragma once
// A half-line from origin along a unit direction. The direction is normalised on the way in, so
// GetPoint(d) is d world units from the origin.
#include "engine/math/Vector3.h"

namespace engine {

class Ray {
 public:
  constexpr Ray() : direction_(Vector3::forward) {}
  Ray(Vector3 origin, Vector3 direction) : origin_(origin), direction_(direction.normalized()) {}

  const Vector3& origin() const { return origin_; }
  const Vector3& direction() const { return direction_; }
  void SetOrigin(Vector3 origin) { origin_ = origin; }
  void SetDirection(Vector3 direction) { direction_ = direction.normalized(); }

  Vector3 GetPoint(float distance) const { return origin_ + direction_ * distance; }

 private:
  Vector3 origin_;
  Vector3 direction_;
};

}  // namespace engine
