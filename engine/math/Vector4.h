/*
 * Holds four floats and treats w as a full component: it counts in lengths, dot products,
 * distances and comparisons. Most operations are component-wise and return a new value;
 * normalising, distance and stepping all rest on the same squared length. Functions that divide by
 * a computed length test for a tiny or zero one first, whereas operator/ divides by whatever it is
 * given.
 */
#pragma once
// A 4D vector (homogeneous points, shader-style parameters). Equality is approximate like the
// other float vectors. Converts implicitly to and from Vector3 and Vector2 (missing components
// are zero, extra ones dropped).
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
  constexpr Vector4(float x, float y) : x(x), y(y), z(0.0f), w(0.0f) {}
  // In homogeneous coordinates w = 0 marks a direction, so a point needs the four-float
  // constructor with w = 1.
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
  // No division by w takes place: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
  constexpr operator Vector3() const { return Vector3(x, y, z); }
  constexpr operator Vector2() const { return Vector2(x, y); }

  static const Vector4 zero;
  static const Vector4 one;
  static const Vector4 positiveInfinity;
  static const Vector4 negativeInfinity;

  // Index 0..3 is x, y, z, w; anything else throws std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  // Unit length, or zero for vectors shorter than 1e-5.
  Vector4 normalized() const {
    float mag = magnitude();
    // The threshold keeps a tiny length from being blown up into an arbitrary direction; (0, 3, 0,
    // 4) has length 5 and gives (0, 0.6, 0, 0.8).
    return mag > 1e-5f ? Vector4(x / mag, y / mag, z / mag, w / mag) : Vector4();
  }
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(Vector4 a, Vector4 b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
  }
  // t outside 0 to 1 extrapolates: between 0 and 10, t = 1.5 gives 15.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return Vector4(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                   a.w + (b.w - a.w) * t);
  }
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // Steps from current towards target by at most maxDistanceDelta and lands exactly on target once
  // it is in reach, so repeated calls do not overshoot. A negative step moves away from target.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 delta(target.x - current.x, target.y - current.y, target.z - current.z,
                  target.w - current.w);
    float sqDist = delta.sqrMagnitude();
    // The zero test guards the division below. The reach test compares squares, and needs the sign
    // check because squaring would make a negative step look like a positive one.
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
      return target;
    // The fraction of the remaining way to cover: at distance 10 with a step of 4, k is 0.4.
    float k = maxDistanceDelta / Mathf::Sqrt(sqDist);
    return Vector4(current.x + delta.x * k, current.y + delta.y * k, current.z + delta.z * k,
                   current.w + delta.w * k);
  }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
    return Vector4(a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w);
  }
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return Vector4(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                   Mathf::Min(a.w, b.w));
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return Vector4(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                   Mathf::Max(a.w, b.w));
  }
  // Component of a along b (zero when b is zero).
  static Vector4 Project(Vector4 a, Vector4 b) {
    float sq = Dot(b, b);
    // Sits before the division so that a zero b gives the zero vector and not NaN.
    if (sq < Mathf::Epsilon) return Vector4();
    // For a = (3, 4, 0, 0) and b = (2, 0, 0, 0) the factor is 6 / 4 = 1.5, giving (3, 0, 0, 0). b
    // need not be unit length.
    return b * (Dot(a, b) / sq);
  }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return Vector4(a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w);
  }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w);
  }
  friend constexpr Vector4 operator-(Vector4 a) { return Vector4(-a.x, -a.y, -a.z, -a.w); }
  friend constexpr Vector4 operator*(Vector4 a, float d) {
    return Vector4(a.x * d, a.y * d, a.z * d, a.w * d);
  }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
  friend constexpr Vector4 operator/(Vector4 a, float d) {
    return Vector4(a.x / d, a.y / d, a.z / d, a.w / d);
  }
  Vector4& operator+=(Vector4 b) { return *this = *this + b; }
  Vector4& operator-=(Vector4 b) { return *this = *this - b; }
  Vector4& operator*=(float d) { return *this = *this * d; }
  Vector4& operator/=(float d) { return *this = *this / d; }
  friend constexpr bool operator==(Vector4 a, Vector4 b) {
    // The limit is on the squared distance, so vectors less than about 1e-5 apart are equal. Such
    // equality is not transitive: a may equal b and b equal c while a differs from c.
    return (a - b).sqrMagnitude() < 9.99999944E-11f;
  }
  friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
// Suits the start of a running Min, since any finite component is smaller; negativeInfinity does
// the same for Max.
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

}  // namespace engine
