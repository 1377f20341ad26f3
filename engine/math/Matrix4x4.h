#pragma once
// A 4x4 transform matrix acting on column vectors (p' = M * p), stored column by column as the
// engine does: mRC is row R, column C, and index i in operator[] is row + 4 * column.
// Projections follow the engine's OpenGL-style clip space: the camera looks down -z in view
// space and depth maps to [-1, 1]. A default-constructed matrix is all zeros, as in the engine;
// use Matrix4x4::identity for a neutral transform.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  // Column-major member order, so the fields lie in memory as the engine's matrices do.
  float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
  float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
  float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
  float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
      : m00(column0.x), m10(column0.y), m20(column0.z), m30(column0.w),
        m01(column1.x), m11(column1.y), m21(column1.z), m31(column1.w),
        m02(column2.x), m12(column2.y), m22(column2.z), m32(column2.w),
        m03(column3.x), m13(column3.y), m23(column3.z), m33(column3.w) {}

  static const Matrix4x4 identity;
  static const Matrix4x4 zero;

  // Element at (row, column), each in 0..3; anything else throws std::out_of_range.
  float operator()(int row, int column) const;
  float& operator()(int row, int column);
  // Element by column-major index 0..15 (row + 4 * column).
  float operator[](int index) const;
  float& operator[](int index);

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  float determinant() const;
  // The inverse, or the zero matrix when this one is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  bool isIdentity() const { return *this == identity; }
  // Translation part of an affine transform.
  Vector3 GetPosition() const { return Vector3(m03, m13, m23); }
  // Rotation and scale of a TRS matrix (a negative determinant is reported as a negative x
  // scale). Meaningless for shears and projections.
  Quaternion rotation() const;
  Vector3 lossyScale() const;

  // Full projective transform of a point: divides by the resulting w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Affine transform of a point (ignores the bottom row); faster than MultiplyPoint.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Transforms a direction: rotation and scale only, no translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  // Translation * Rotation * Scale: scales first, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    *this = TRS(position, rotation, scale);
  }
  static Matrix4x4 Translate(Vector3 vector);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 vector);
  // Perspective projection; fieldOfView is the vertical angle in degrees.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                         float zFar);
  // Placement of an object at from whose +z faces to, with its up towards up: an
  // object-to-world matrix, not a view matrix.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
  static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
  static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
  // Column by column with Vector4's approximate equality.
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
  friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }
};

inline constexpr Matrix4x4 Matrix4x4::identity{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0),
                                               Vector4(0, 0, 1, 0), Vector4(0, 0, 0, 1)};
inline constexpr Matrix4x4 Matrix4x4::zero{};

}  // namespace engine
