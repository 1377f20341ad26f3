#pragma once
// Scalar helpers with the engine's rules: single precision, degrees for angles, clamped
// interpolation by default, "approximately equal" relative to magnitude, and rounding of halves
// to the even neighbour.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive normal float: the floor of the "approximately equal" tolerance.
inline constexpr float Epsilon = 1.17549435E-38f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Abs(float f) { return std::fabs(f); }
inline int Abs(int value) { return value < 0 ? -value : value; }
// The int overloads of Min, Max and Clamp only take all-int arguments, so a call that mixes a
// float with int literals, Clamp(f, 0, 1), picks the float overload instead of being ambiguous.
inline constexpr float Min(float a, float b) { return a < b ? a : b; }
inline constexpr float Max(float a, float b) { return a > b ? a : b; }
template <std::same_as<int> T>
constexpr int Min(T a, T b) { return a < b ? a : b; }
template <std::same_as<int> T>
constexpr int Max(T a, T b) { return a > b ? a : b; }
// Smallest / largest of a list; 0 for an empty list.
float Min(std::initializer_list<float> values);
float Max(std::initializer_list<float> values);
int Min(std::initializer_list<int> values);
int Max(std::initializer_list<int> values);

inline float Sqrt(float f) { return std::sqrt(f); }
inline float Pow(float f, float p) { return std::pow(f, p); }
inline float Exp(float power) { return std::exp(power); }
inline float Log(float f) { return std::log(f); }
inline float Log(float f, float base) { return std::log(f) / std::log(base); }
inline float Log10(float f) { return std::log10(f); }
inline float Sin(float radians) { return std::sin(radians); }
inline float Cos(float radians) { return std::cos(radians); }
inline float Tan(float radians) { return std::tan(radians); }
inline float Asin(float f) { return std::asin(f); }
inline float Acos(float f) { return std::acos(f); }
inline float Atan(float f) { return std::atan(f); }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }

// 1 for zero and positive values (including +0 and -0), -1 for negative ones.
inline constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// Rounds to the nearest integer; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
float Round(float f);
// The integer conversions saturate: out-of-range values give INT_MIN / INT_MAX and NaN gives 0,
// where a plain cast would be undefined.
int RoundToInt(float f);
int FloorToInt(float f);
int CeilToInt(float f);

// True when a and b differ by less than a millionth of the larger magnitude (or by less than a
// few multiples of Epsilon near zero).
inline bool Approximately(float a, float b) {
  return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

inline constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
template <std::same_as<int> T>
constexpr int Clamp(T value, T min, T max) {
  return value < min ? min : (value > max ? max : value);
}
inline constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Where value lies between a and b as a fraction in [0, 1]; 0 when a == b.
inline constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Steps current towards target by at most maxDelta without passing it (a negative maxDelta
// steps away).
inline float MoveTowards(float current, float target, float maxDelta) {
  if (Abs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

// Hermite ease between from and to for t in [0, 1] (clamped).
inline constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// Critically damped spring towards target that reaches it in about smoothTime seconds, limited
// to maxSpeed. currentVelocity carries the spring's state between calls. A deltaTime of zero or
// less (a paused frame) leaves both the value and the velocity unchanged.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);

// Wraps t into [0, length).
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Bounces t between 0 and length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - Abs(t - length);
}

// Shortest signed difference from current to target in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}
// Lerp along the shorter way around the circle (degrees); the result is not wrapped.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// MoveTowards along the shorter way around the circle (degrees).
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

inline constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
// The smallest power of two >= value (1 for values <= 1).
int NextPowerOfTwo(int value);
// The power of two nearest to value (1 for values <= 1).
int ClosestPowerOfTwo(int value);

}  // namespace engine::Mathf
