/*
 * Implements the heavier 2D vector operations: checked indexing, normalising, stepping, angles,
 * reflection and damping. No state is kept here between calls; the caller of SmoothDamp holds the
 * velocity and passes it back in each step. MoveTowards and ClampMagnitude compare squared lengths
 * first and take a square root only when they must rescale.
 */
#include "engine/math/Vector2.h"

#include <stdexcept>

namespace engine {

float Vector2::operator[](int index) const {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Vector2 index must be 0 or 1");
  }
}

float& Vector2::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Vector2 index must be 0 or 1");
  }
}

Vector2 Vector2::normalized() const {
  float mag = magnitude();
  return mag > 1e-5f ? *this / mag : zero;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
  Vector2 delta = target - current;
  float sqDist = delta.sqrMagnitude();
  // A zero distance must return before the division below. The sign check is needed because
  // squaring hides the sign: at distance 5, a delta of -5 would pass 25 <= 25 and snap to target
  // instead of moving away.
  if (sqDist == 0.0f || (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
    return target;
  return current + delta / Mathf::Sqrt(sqDist) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
  float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
  if (denominator < 1e-15f) return 0.0f;
  // Rounding can push the ratio just past 1, where Acos has no real result.
  float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
  return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
  float sq = vector.sqrMagnitude();
  if (sq > maxLength * maxLength) return vector / Mathf::Sqrt(sq) * maxLength;
  return vector;
}

Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
  return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vector2 originalTarget = target;
  Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;

  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector2 output = target + (change + temp) * decay;

  // Positive when the step went past the real target; landing on it with zero velocity stops it
  // swinging back.
  if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace engine
