#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Column-major element table: kElements[row + 4 * column].
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

int CheckedIndex(int row, int column) {
  if (row < 0 || row > 3 || column < 0 || column > 3)
    throw std::out_of_range("Matrix4x4 row and column must be 0..3");
  return row + 4 * column;
}

}  // namespace

float Matrix4x4::operator()(int row, int column) const {
  return this->*kElements[CheckedIndex(row, column)];
}
float& Matrix4x4::operator()(int row, int column) {
  return this->*kElements[CheckedIndex(row, column)];
}
float Matrix4x4::operator[](int index) const {
  if (index < 0 || index > 15) throw std::out_of_range("Matrix4x4 index must be 0..15");
  return this->*kElements[index];
}
float& Matrix4x4::operator[](int index) {
  if (index < 0 || index > 15) throw std::out_of_range("Matrix4x4 index must be 0..15");
  return this->*kElements[index];
}

Vector4 Matrix4x4::GetColumn(int index) const {
  return Vector4((*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index));
}
Vector4 Matrix4x4::GetRow(int index) const {
  return Vector4((*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3));
}
void Matrix4x4::SetColumn(int index, Vector4 c) {
  (*this)(0, index) = c.x;
  (*this)(1, index) = c.y;
  (*this)(2, index) = c.z;
  (*this)(3, index) = c.w;
}
void Matrix4x4::SetRow(int index, Vector4 r) {
  (*this)(index, 0) = r.x;
  (*this)(index, 1) = r.y;
  (*this)(index, 2) = r.z;
  (*this)(index, 3) = r.w;
}

namespace {

// 2x2 minors of the top two rows (s) and the bottom two rows (c), shared by the determinant
// and the inverse (Laplace expansion along row pairs), computed in double.
struct Minors {
  double s0, s1, s2, s3, s4, s5;
  double c0, c1, c2, c3, c4, c5;
  double det;
};

Minors ComputeMinors(const Matrix4x4& m) {
  double a00 = m.m00, a01 = m.m01, a02 = m.m02, a03 = m.m03;
  double a10 = m.m10, a11 = m.m11, a12 = m.m12, a13 = m.m13;
  double a20 = m.m20, a21 = m.m21, a22 = m.m22, a23 = m.m23;
  double a30 = m.m30, a31 = m.m31, a32 = m.m32, a33 = m.m33;
  Minors k;
  k.s0 = a00 * a11 - a10 * a01;
  k.s1 = a00 * a12 - a10 * a02;
  k.s2 = a00 * a13 - a10 * a03;
  k.s3 = a01 * a12 - a11 * a02;
  k.s4 = a01 * a13 - a11 * a03;
  k.s5 = a02 * a13 - a12 * a03;
  k.c5 = a22 * a33 - a32 * a23;
  k.c4 = a21 * a33 - a31 * a23;
  k.c3 = a21 * a32 - a31 * a22;
  k.c2 = a20 * a33 - a30 * a23;
  k.c1 = a20 * a32 - a30 * a22;
  k.c0 = a20 * a31 - a30 * a21;
  k.det = k.s0 * k.c5 - k.s1 * k.c4 + k.s2 * k.c3 + k.s3 * k.c2 - k.s4 * k.c1 + k.s5 * k.c0;
  return k;
}

}  // namespace

float Matrix4x4::determinant() const { return static_cast<float>(ComputeMinors(*this).det); }

Matrix4x4 Matrix4x4::inverse() const {
  Minors k = ComputeMinors(*this);
  if (k.det == 0.0 || !std::isfinite(k.det)) return zero;
  double a00 = m00, a01 = m01, a02 = m02, a03 = m03;
  double a10 = m10, a11 = m11, a12 = m12, a13 = m13;
  double a20 = m20, a21 = m21, a22 = m22, a23 = m23;
  double a30 = m30, a31 = m31, a32 = m32, a33 = m33;
  double inv = 1.0 / k.det;
  auto f = [inv](double v) { return static_cast<float>(v * inv); };
  Matrix4x4 r;
  r.m00 = f(a11 * k.c5 - a12 * k.c4 + a13 * k.c3);
  r.m01 = f(-a01 * k.c5 + a02 * k.c4 - a03 * k.c3);
  r.m02 = f(a31 * k.s5 - a32 * k.s4 + a33 * k.s3);
  r.m03 = f(-a21 * k.s5 + a22 * k.s4 - a23 * k.s3);
  r.m10 = f(-a10 * k.c5 + a12 * k.c2 - a13 * k.c1);
  r.m11 = f(a00 * k.c5 - a02 * k.c2 + a03 * k.c1);
  r.m12 = f(-a30 * k.s5 + a32 * k.s2 - a33 * k.s1);
  r.m13 = f(a20 * k.s5 - a22 * k.s2 + a23 * k.s1);
  r.m20 = f(a10 * k.c4 - a11 * k.c2 + a13 * k.c0);
  r.m21 = f(-a00 * k.c4 + a01 * k.c2 - a03 * k.c0);
  r.m22 = f(a30 * k.s4 - a31 * k.s2 + a33 * k.s0);
  r.m23 = f(-a20 * k.s4 + a21 * k.s2 - a23 * k.s0);
  r.m30 = f(-a10 * k.c3 + a11 * k.c1 - a12 * k.c0);
  r.m31 = f(a00 * k.c3 - a01 * k.c1 + a02 * k.c0);
  r.m32 = f(-a30 * k.s3 + a31 * k.s1 - a32 * k.s0);
  r.m33 = f(a20 * k.s3 - a21 * k.s1 + a22 * k.s0);
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  return Matrix4x4(GetRow(0), GetRow(1), GetRow(2), GetRow(3));
}

Vector3 Matrix4x4::lossyScale() const {
  Vector3 s(Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(),
            Vector3(m02, m12, m22).magnitude());
  float det3 = Vector3::Dot(Vector3(m00, m10, m20),
                            Vector3::Cross(Vector3(m01, m11, m21), Vector3(m02, m12, m22)));
  if (det3 < 0.0f) s.x = -s.x;
  return s;
}

Quaternion Matrix4x4::rotation() const {
  Vector3 x = Vector3(m00, m10, m20).normalized();
  Vector3 y = Vector3(m01, m11, m21).normalized();
  Vector3 z = Vector3(m02, m12, m22).normalized();
  // A mirrored basis is a rotation with a negative x scale (matching lossyScale()).
  if (Vector3::Dot(x, Vector3::Cross(y, z)) < 0.0f) x = -x;
  return Quaternion::FromBasis(x, y, z);
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 r(m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23);
  float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  return r / w;
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return Vector3(m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
                 m20 * p.x + m21 * p.y + m22 * p.z + m23);
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return Vector3(m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
                 m20 * v.x + m21 * v.y + m22 * v.z);
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
  // Rotation matrix of q, with 2 / |q|^2 so a slightly denormalised q does not shear.
  float n2 = Quaternion::Dot(q, q);
  float s = n2 > 0.0f ? 2.0f / n2 : 0.0f;
  float xx = q.x * q.x * s, yy = q.y * q.y * s, zz = q.z * q.z * s;
  float xy = q.x * q.y * s, xz = q.x * q.z * s, yz = q.y * q.z * s;
  float wx = q.w * q.x * s, wy = q.w * q.y * s, wz = q.w * q.z * s;
  Matrix4x4 m;
  m.m00 = (1.0f - yy - zz) * scale.x;
  m.m10 = (xy + wz) * scale.x;
  m.m20 = (xz - wy) * scale.x;
  m.m01 = (xy - wz) * scale.y;
  m.m11 = (1.0f - xx - zz) * scale.y;
  m.m21 = (yz + wx) * scale.y;
  m.m02 = (xz + wy) * scale.z;
  m.m12 = (yz - wx) * scale.z;
  m.m22 = (1.0f - xx - yy) * scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 m = identity;
  m.m03 = v.x;
  m.m13 = v.y;
  m.m23 = v.z;
  return m;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 m;
  m.m00 = v.x;
  m.m11 = v.y;
  m.m22 = v.z;
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  float cotangent = 1.0f / std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  float deltaZ = zNear - zFar;
  Matrix4x4 m;
  m.m00 = cotangent / aspect;
  m.m11 = cotangent;
  m.m22 = (zFar + zNear) / deltaZ;
  m.m23 = 2.0f * zNear * zFar / deltaZ;
  m.m32 = -1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 m;
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += a.*kElements[row + 4 * k] * (b.*kElements[k + 4 * col]);
      r.*kElements[row + 4 * col] = sum;
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return Vector4(m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
                 m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
                 m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
                 m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w);
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int c = 0; c < 4; ++c)
    if (a.GetColumn(c) != b.GetColumn(c)) return false;
  return true;
}

}  // namespace engine
