#include "engine/math/Quaternion.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Wraps degrees into [0, 360) as a float, so that -1e-9 does not come back as 360.
float WrapDegrees(double degrees) {
  double wrapped = std::fmod(degrees, 360.0);
  if (wrapped < 0.0) wrapped += 360.0;
  float result = static_cast<float>(wrapped);
  return result >= 360.0f ? 0.0f : result;
}

constexpr Quaternion Negated(Quaternion q) { return Quaternion(-q.x, -q.y, -q.z, -q.w); }

}  // namespace

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

float& Quaternion::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Quaternion index must be 0..3");
  }
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
  float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
  float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
  Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  // Work in double on the rotation matrix R = Ry * Rx * Rz. Its entries give
  //   R12 = -sin(x), R02 = sin(y)cos(x), R22 = cos(y)cos(x),
  // and, once y is known, cos(z) and sin(z) from rows 0 and 2 without dividing by cos(x), so z
  // stays accurate close to gimbal lock and always matches the y actually chosen.
  double qx = x, qy = y, qz = z, qw = w;
  double n2 = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n2 == 0.0) return Vector3::zero;
  double s = 2.0 / n2;
  double r00 = 1.0 - s * (qy * qy + qz * qz);
  double r01 = s * (qx * qy - qw * qz);
  double r02 = s * (qx * qz + qw * qy);
  double r12 = s * (qy * qz - qw * qx);
  double r20 = s * (qx * qz - qw * qy);
  double r21 = s * (qy * qz + qw * qx);
  double r22 = 1.0 - s * (qx * qx + qy * qy);

  double cosX = std::sqrt(r02 * r02 + r22 * r22);
  double ax = std::atan2(-r12, cosX);
  double ay, az;
  if (cosX < 1e-6) {
    // Looking straight up or down: yaw and roll turn about the same axis. Report it all as yaw.
    az = 0.0;
    ay = std::atan2(-r20, r00);
  } else {
    ay = std::atan2(r02, r22);
    double sy = std::sin(ay), cy = std::cos(ay);
    az = std::atan2(sy * r21 - cy * r01, cy * r00 - sy * r20);
  }
  constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
  return Vector3(WrapDegrees(ax * kToDegrees), WrapDegrees(ay * kToDegrees),
                 WrapDegrees(az * kToDegrees));
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  Quaternion q = normalized();
  float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angleDegrees = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
  float sinHalf = std::sqrt(Mathf::Max(0.0f, 1.0f - cw * cw));
  if (sinHalf < 1e-6f) {
    axis = Vector3::right;
  } else {
    axis = Vector3(q.x / sinHalf, q.y / sinHalf, q.z / sinHalf);
  }
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
  float mag = axis.magnitude();
  if (mag < 1e-12f) return identity;
  float half = angleDegrees * Mathf::Deg2Rad * 0.5f;
  float k = std::sin(half) / mag;
  return Quaternion(axis.x * k, axis.y * k, axis.z * k, std::cos(half));
}

Quaternion Quaternion::FromBasis(Vector3 xAxis, Vector3 yAxis, Vector3 zAxis) {
  // Matrix entry m[row][col]: column 0 is xAxis, column 1 yAxis, column 2 zAxis. Take the
  // largest of w, x, y, z first so the square root never works on a small difference.
  float m00 = xAxis.x, m10 = xAxis.y, m20 = xAxis.z;
  float m01 = yAxis.x, m11 = yAxis.y, m21 = yAxis.z;
  float m02 = zAxis.x, m12 = zAxis.y, m22 = zAxis.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = Quaternion((m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s);
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = Quaternion(0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s);
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = Quaternion((m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s);
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = Quaternion((m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s);
  }
  return Normalize(q);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(upwards, f);
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
  r = r.normalized();
  Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized();
  Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity;
  float d = Vector3::Dot(a, b);
  if (d < -1.0f + 1e-6f) {
    // Opposite directions: any perpendicular axis gives a shortest (180 degree) turn.
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  // The quaternion for twice the half-way rotation: (a x b, 1 + a.b), normalised.
  Vector3 c = Vector3::Cross(a, b);
  return Normalize(Quaternion(c.x, c.y, c.z, 1.0f + d));
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float n2 = Dot(q, q);
  if (n2 == 0.0f) return Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
  float k = 1.0f / n2;
  return Quaternion(-q.x * k, -q.y * k, -q.z * k, q.w * k);
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float mag = std::sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return identity;
  return Quaternion(q.x / mag, q.y / mag, q.z / mag, q.w / mag);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = Negated(b);
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {
    // Nearly the same rotation: sin(theta) is too small to divide by; lerp is exact enough.
    wa = 1.0f - t;
    wb = t;
  } else {
    float theta = std::acos(d);
    float sinTheta = std::sin(theta);
    wa = std::sin((1.0f - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  return Normalize(Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                              a.w * wa + b.w * wb));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = Negated(b);
  float wa = 1.0f - t;
  return Normalize(Quaternion(a.x * wa + b.x * t, a.y * wa + b.y * t, a.z * wa + b.z * t,
                              a.w * wa + b.w * t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

}  // namespace engine
