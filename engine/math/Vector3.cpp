/*
 * Implements the heavier 3D vector operations, from checked indexing to turning, projection and
 * damping. Near-zero inputs are caught before dividing by a length, and each function picks its
 * own fallback. RotateTowards handles direction and length as two separate limits, while
 * SmoothDamp relies on the caller to keep currentVelocity from one step to the next.
 */
#include "engine/math/Vector3.h"

#include <stdexcept>

namespace engine {

float Vector3::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3 index must be 0, 1 or 2");
  }
}

float& Vector3::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    default: throw std::out_of_range("Vector3 index must be 0, 1 or 2");
  }
}

Vector3 Vector3::normalized() const {
  float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  Vector3 delta = target - current;
  float sqDist = delta.sqrMagnitude();
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + delta / Mathf::Sqrt(sqDist) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta) {
  const float fromLength = current.magnitude();
  const float toLength = target.magnitude();
  // A near-zero vector has no usable direction to turn, so only a straight step is made.
  if (fromLength < 1e-6f || toLength < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
  const Vector3 from = current / fromLength;
  const Vector3 to = target / toLength;
  const float cosine = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
  const float angle = Mathf::Acos(cosine);
  const float length = Mathf::MoveTowards(fromLength, toLength, maxMagnitudeDelta);
  // Within reach, the direction lands exactly on the target's; the length may still lag behind.
  if (angle <= maxRadiansDelta) return to * length;
  // The turn happens in the plane of the two directions, towards `to`.
  Vector3 side = to - from * cosine;
  if (side.sqrMagnitude() < 1e-10f) {
    // Opposite: any right angle to `from` serves; turning about up keeps a flat turn flat.
    side = Cross(from, Vector3::up);
    // When from lies along up, the first cross product vanishes, so right takes over.
    if (side.sqrMagnitude() < 1e-10f) side = Cross(from, Vector3::right);
  }
  side = side.normalized();
  // Perpendicular unit vectors keep turned at unit length: from +x towards +y by 0.5236 radians
  // (30 degrees) gives about (0.866, 0.5, 0).
  const Vector3 turned = from * Mathf::Cos(maxRadiansDelta) + side * Mathf::Sin(maxRadiansDelta);
  return turned * length;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
  float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
  // The axis only picks the sign; the size is the plain angle between the vectors, not one
  // measured around the axis.
  return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
  float sq = vector.sqrMagnitude();
  if (sq > maxLength * maxLength) return vector / Mathf::Sqrt(sq) * maxLength;
  return vector;
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
  float sq = Dot(onNormal, onNormal);
  if (sq < Mathf::Epsilon) return zero;
  // Dividing by the squared length lets onNormal have any usable length: (3, 4, 0) on (2, 0, 0)
  // gives 6 / 4 * 2, so (3, 0, 0).
  return onNormal * (Dot(vector, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
  float sq = Dot(planeNormal, planeNormal);
  // Returning vector matches Project returning zero, so the two parts still add up to the input.
  if (sq < Mathf::Epsilon) return vector;
  return vector - planeNormal * (Dot(vector, planeNormal) / sq);
}

Vector3 Vector3::Reflect(Vector3 inDirection, Vector3 inNormal) {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Approximates exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vector3 originalTarget = target;
  // Limiting the gap limits the speed; target is then shifted to match, so originalTarget is kept
  // for the overshoot test.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;

  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;

  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace engine
