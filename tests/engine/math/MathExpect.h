#pragma once
// Component-wise near-equality checks for the math tests, with readable failure messages.
// Everything here has internal linkage so other test folders may print these types their own way.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

static inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return os << "(" << v.x << ", " << v.y << ")";
}
static inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
static inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

static inline testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance &&
      std::fabs(a.z - b.z) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << a << " is not within " << tolerance << " of " << b;
}

static inline testing::AssertionResult Near(Vector2 a, Vector2 b, float tolerance = 1e-5f) {
  if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << a << " is not within " << tolerance << " of " << b;
}

// Same rotation (q and -q count as the same), within toleranceDegrees.
static inline testing::AssertionResult SameRotation(Quaternion a, Quaternion b,
                                             float toleranceDegrees = 1e-3f) {
  float d = std::fabs(Quaternion::Dot(a.normalized(), b.normalized()));
  float angle = 2.0f * std::acos(d > 1.0f ? 1.0f : d) * 57.2957795f;
  if (angle <= toleranceDegrees) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a << " and " << b << " differ by " << angle << " degrees";
}

}  // namespace engine
