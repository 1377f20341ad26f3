#include "engine/math/Mathf.h"

#include <climits>

namespace engine::Mathf {

namespace {

// Float -> int without the undefined behaviour of an out-of-range cast.
int SaturatingToInt(float f) {
  if (std::isnan(f)) return 0;
  // 2^31 is exact in float; anything at or above it does not fit.
  if (f >= 2147483648.0f) return INT_MAX;
  if (f < -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}

template <typename T>
T MinOf(std::initializer_list<T> values) {
  if (values.size() == 0) return T{0};
  T best = *values.begin();
  for (T v : values) best = v < best ? v : best;
  return best;
}

template <typename T>
T MaxOf(std::initializer_list<T> values) {
  if (values.size() == 0) return T{0};
  T best = *values.begin();
  for (T v : values) best = v > best ? v : best;
  return best;
}

}  // namespace

float Min(std::initializer_list<float> values) { return MinOf(values); }
float Max(std::initializer_list<float> values) { return MaxOf(values); }
int Min(std::initializer_list<int> values) { return MinOf(values); }
int Max(std::initializer_list<int> values) { return MaxOf(values); }

float Round(float f) {
  // Computed explicitly rather than through the FPU rounding mode, which other code may change.
  float r = std::round(f);  // halves away from zero
  if (std::fabs(f - std::trunc(f)) == 0.5f) r = 2.0f * std::round(f * 0.5f);
  return r;
}

int RoundToInt(float f) { return SaturatingToInt(Round(f)); }
int FloorToInt(float f) { return SaturatingToInt(std::floor(f)); }
int CeilToInt(float f) { return SaturatingToInt(std::ceil(f)); }

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime) {
  // A paused frame (or a bogus negative step) moves nothing and keeps the spring's state.
  if (!(deltaTime > 0.0f)) return current;

  // Critically damped spring integrated with the usual rational approximation of exp(-x).
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;

  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never pass the target: land on it and stop there.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

int NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  unsigned v = static_cast<unsigned>(value) - 1u;
  v |= v >> 1;
  v |= v >> 2;
  v |= v >> 4;
  v |= v >> 8;
  v |= v >> 16;
  return v >= static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(v + 1u);
}

int ClosestPowerOfTwo(int value) {
  if (value <= 1) return 1;
  int upper = NextPowerOfTwo(value);
  if (upper == INT_MAX) return 1 << 30;
  int lower = upper >> 1;
  return (value - lower) < (upper - value) ? lower : upper;
}

}  // namespace engine::Mathf
