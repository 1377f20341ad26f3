#pragma once
// A 3D vector or point in the engine's left-handed frame: +x right, +y up, +z forward. Equality
// is approximate (squared length of the difference below 1e-10). Converts to and from Vector2
// implicitly, dropping or zeroing z.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  constexpr operator Vector2() const { return Vector2(x, y); }

  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;
  static const Vector3 positiveInfinity;
  static const Vector3 negativeInfinity;

  // Index 0..2 is x, y, z; anything else throws std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  // Unit length, or zero for vectors shorter than 1e-5 (whose direction is noise).
  Vector3 normalized() const;
  void Normalize() { *this = normalized(); }

  static Vector3 Normalize(Vector3 v) { return v.normalized(); }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The usual component formula: Cross(right, up) == forward, Cross(up, forward) == right.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
  }
  static float Distance(Vector3 a, Vector3 b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude();
  }
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
  }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
  // Turns current towards target's direction by at most maxRadiansDelta and moves its length
  // towards target's by at most maxMagnitudeDelta. Opposite directions turn about an axis at a
  // right angle to current (about up when it lies in the ground plane); a zero vector moves
  // straight towards target.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta, float maxMagnitudeDelta);
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return Vector3(a.x * b.x, a.y * b.y, a.z * b.z);
  }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return Vector3(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z));
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return Vector3(Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z));
  }
  // Unsigned angle in degrees, [0, 180]; 0 when either vector is (near) zero.
  static float Angle(Vector3 from, Vector3 to);
  // Angle in degrees, positive when the turn from `from` to `to` is a positive rotation about
  // axis in the sense of Quaternion::AngleAxis (forward to right about up is +90).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
  static Vector3 ClampMagnitude(Vector3 vector, float maxLength);
  // Component of vector along onNormal (zero when onNormal is zero).
  static Vector3 Project(Vector3 vector, Vector3 onNormal);
  // Vector with its component along planeNormal removed.
  static Vector3 ProjectOnPlane(Vector3 vector, Vector3 planeNormal);
  static Vector3 Reflect(Vector3 inDirection, Vector3 inNormal);
  // Vector form of Mathf::SmoothDamp.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return Vector3(a.x + b.x, a.y + b.y, a.z + b.z);
  }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return Vector3(a.x - b.x, a.y - b.y, a.z - b.z);
  }
  friend constexpr Vector3 operator-(Vector3 a) { return Vector3(-a.x, -a.y, -a.z); }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return Vector3(a.x * d, a.y * d, a.z * d); }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return Vector3(a.x * d, a.y * d, a.z * d); }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return Vector3(a.x / d, a.y / d, a.z / d); }
  Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  Vector3& operator*=(float d) { return *this = *this * d; }
  Vector3& operator/=(float d) { return *this = *this / d; }
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 9.99999944E-11f;
  }
  friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

}  // namespace engine
