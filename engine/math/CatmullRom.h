#pragma once
// The point at parameter t (0..1) of the uniform Catmull-Rom segment from p1 to p2, with p0 and
// p3 its outer neighbours (tension one half): t = 0 gives p1, t = 1 gives p2, and the curve's
// tangent at p1 is half of p2 - p0. Pattern sampling and the tools that draw the same patterns
// share this one definition so their curves match point for point.
#include "engine/math/Vector3.h"

namespace engine {

inline Vector3 CatmullRomPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  const Vector3 a = p1 * 2.0f;
  const Vector3 b = p2 - p0;
  const Vector3 c = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
  const Vector3 d = p1 * 3.0f - p0 - p2 * 3.0f + p3;
  return (a + b * t + c * (t * t) + d * (t * t * t)) * 0.5f;
}

}  // namespace engine
