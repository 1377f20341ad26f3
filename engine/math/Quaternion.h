#pragma once
// A rotation as a unit quaternion. Angles in the public API are degrees; Euler angles apply Z
// (roll) first, then X (pitch), then Y (yaw), so Euler(x, y, z) == Y * X * Z.
// A default-constructed Quaternion is the identity: an all-zero one rotates nothing sensibly.
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static const Quaternion identity;

  // Index 0..3 is x, y, z, w; anything else throws std::out_of_range.
  float operator[](int index) const;
  float& operator[](int index);

  void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  // Euler angles in degrees, each in [0, 360), with pitch (x) taken in [-90, 90] before
  // wrapping. At straight up or down (gimbal lock) the roll is reported as 0 and folded into
  // the yaw. Euler(q.eulerAngles()) reproduces q's rotation.
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }
  // Unit length; identity for a zero quaternion.
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }
  // Angle in degrees [0, 360] and unit axis; the axis is +x when the angle is 0.
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Rotation of angleDegrees about axis (need not be unit); identity for a zero axis.
  static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
  // Rotation whose forward (+z) is along forward and whose up is as close to upwards as
  // possible. Identity for a zero forward; when forward is parallel to upwards the up is
  // chosen by the shortest turn from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  // Shortest rotation taking the direction of from onto the direction of to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // The rotation whose matrix has the given orthonormal columns.
  static Quaternion FromBasis(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis);
  static Quaternion Inverse(Quaternion rotation);
  static Quaternion Normalize(Quaternion q);
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations, [0, 180]. Rotations closer than the equality
  // tolerance give 0.
  static float Angle(Quaternion a, Quaternion b);
  // Spherical interpolation along the shorter arc; t clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalised linear interpolation along the shorter arc; cheaper than Slerp, not constant speed.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // Turns from towards to by at most maxDegreesDelta without passing it (a negative delta
  // turns away).
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // Composition: (a * b) applies b first, then a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return Quaternion(a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                      a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                      a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
                      a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z);
  }
  Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
  // Rotates a point or direction (q is taken to be unit length).
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u(q.x, q.y, q.z);
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
  }
  // Equal when they describe (nearly) the same rotation with the same sign: the engine's rule
  // is Dot(a, b) > 1 - 1e-6.
  friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 0.999999f; }
  friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
