#pragma once
// A 2D vector or point. Equality is approximate (the engine's rule: the squared length of the
// difference is below 1e-10), so vectors that went through different float paths still compare
// equal.
#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;
  static const Vector2 positiveInfinity;
  static const Vector2 negativeInfinity;

  // Index 0 is x, 1 is y; anything else throws std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  // Unit length, or zero for vectors shorter than 1e-5 (whose direction is noise).
  Vector2 normalized() const;
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
  }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return Vector2(a.x * b.x, a.y * b.y); }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return Vector2(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y));
  }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return Vector2(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
  }
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is (near) zero.
  static float Angle(Vector2 from, Vector2 to);
  // Angle in degrees, positive when turning from `from` to `to` is counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to);
  static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
  static Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
  // The vector rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 inDirection) {
    return Vector2(-inDirection.y, inDirection.x);
  }
  // Vector form of Mathf::SmoothDamp.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return Vector2(a.x + b.x, a.y + b.y); }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y); }
  friend constexpr Vector2 operator-(Vector2 a) { return Vector2(-a.x, -a.y); }
  // Component-wise, as the engine defines it for 2D vectors.
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return Vector2(a.x * b.x, a.y * b.y); }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return Vector2(a.x / b.x, a.y / b.y); }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return Vector2(a.x * d, a.y * d); }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return Vector2(a.x * d, a.y * d); }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return Vector2(a.x / d, a.y / d); }
  Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 9.99999944E-11f;
  }
  friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

}  // namespace engine
