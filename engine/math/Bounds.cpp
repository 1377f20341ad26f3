#include "engine/math/Bounds.h"

#include <limits>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test: intersect the ray's parameter range with each axis' [min, max] slab.
  Vector3 lo = min(), hi = max();
  Vector3 o = ray.origin(), d = ray.direction();
  float tNear = 0.0f;
  float tFar = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    float origin = o[axis], dir = d[axis], slabLo = lo[axis], slabHi = hi[axis];
    if (dir == 0.0f) {
      // Parallel to this slab: inside it for the whole ray, or never.
      if (origin < slabLo || origin > slabHi) return false;
      continue;
    }
    float t0 = (slabLo - origin) / dir;
    float t1 = (slabHi - origin) / dir;
    if (t0 > t1) std::swap(t0, t1);
    tNear = Mathf::Max(tNear, t0);
    tFar = Mathf::Min(tFar, t1);
    if (tNear > tFar) return false;
  }
  distance = tNear;
  return true;
}

}  // namespace engine
