/*
 * Checks 4x4 matrices against hand values and against their own algebra: building from
 * translation, rotation and scale, composing, inverting, projecting, aiming, and reading rotation
 * and scale back out. Vectors are columns, so the rightmost factor of a product acts first and the
 * translation sits in the last column. Points pick up that translation and directions do not. The
 * element-wise helper serves matrix comparisons, while Near and SameRotation from MathExpect.h
 * serve vectors and rotations.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "MathExpect.h"

namespace engine {
namespace {

// Stops at the first element that differs by more than tol and reports its row and column, so a
// failure points at the wrong entry.
testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-5f) {
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      if (std::fabs(a(row, col) - b(row, col)) > tol)
        return testing::AssertionFailure()
               << "(" << row << ", " << col << "): " << a(row, col) << " vs " << b(row, col);
  return testing::AssertionSuccess();
}

TEST(Matrix4x4Test, TRSMatchesHandValuesAndIsColumnMajor) {
  // Yaw 90 takes +x to -z and +z to +x; scale 2; then move by (1, 2, 3).
  Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), Vector3(2, 2, 2));
  // All four columns are set below, so the expectation does not depend on what a
  // default-constructed matrix holds.
  Matrix4x4 expected;
  expected.SetColumn(0, Vector4(0, 0, -2, 0));
  expected.SetColumn(1, Vector4(0, 2, 0, 0));
  expected.SetColumn(2, Vector4(2, 0, 0, 0));
  expected.SetColumn(3, Vector4(1, 2, 3, 1));
  EXPECT_TRUE(NearMatrix(m, expected));
  EXPECT_NEAR(m.m02, 2, 1e-6f);   // row 0, column 2
  EXPECT_NEAR(m.m20, -2, 1e-6f);  // row 2, column 0
  EXPECT_EQ(m[12], 1.0f);         // index = row + 4 * column
  EXPECT_EQ(m(1, 3), 2.0f);
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3(1, 0, 0)), Vector3(1, 2, 1)));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3(1, 0, 0)), Vector3(0, 0, -2)));  // no translation
  // Scaling by 2 on three axes gives 2 * 2 * 2 = 8; rotation contributes a factor of 1 and
  // translation nothing.
  EXPECT_NEAR(m.determinant(), 8, 1e-4f);
  EXPECT_TRUE(Near(m.GetPosition(), Vector3(1, 2, 3)));
}

TEST(Matrix4x4Test, ComposesRightToLeft) {
  Vector3 t(4, -1, 2);
  Quaternion q = Quaternion::Euler(15, 40, -70);
  // The scale is uneven on purpose of the check: with an even one, swapping rotation and scale
  // would give the same matrix and go unnoticed.
  Vector3 s(1, 2, 0.5f);
  Matrix4x4 composed = Matrix4x4::Translate(t) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(s);
  EXPECT_TRUE(NearMatrix(composed, Matrix4x4::TRS(t, q, s)));
  Vector3 p(1, 1, 1);
  EXPECT_TRUE(Near(composed.MultiplyPoint3x4(p), t + q * Vector3::Scale(s, p)));
  // With w = 1 the last column is added once, so the full product must agree with the point
  // transform above.
  Vector4 h = composed * Vector4(p.x, p.y, p.z, 1);
  EXPECT_TRUE(Near(Vector3(h), t + q * Vector3::Scale(s, p)));
}

TEST(Matrix4x4Test, InverseUndoesTheTransform) {
  EXPECT_TRUE(NearMatrix(Matrix4x4::Scale(Vector3(2, 4, 8)).inverse(),
                         Matrix4x4::Scale(Vector3(0.5f, 0.25f, 0.125f))));
  EXPECT_TRUE(NearMatrix(Matrix4x4::Translate(Vector3(1, 2, 3)).inverse(),
                         Matrix4x4::Translate(Vector3(-1, -2, -3))));

  Matrix4x4 trs = Matrix4x4::TRS(Vector3(3, -2, 7), Quaternion::Euler(33, 120, 10), Vector3(1, 3, 0.5f));
  // Both orders are checked, with uneven scale and a rotation about all three axes, so that no
  // part of the inverse cancels by symmetry.
  EXPECT_TRUE(NearMatrix(trs * trs.inverse(), Matrix4x4::identity, 1e-5f));
  EXPECT_TRUE(NearMatrix(trs.inverse() * trs, Matrix4x4::identity, 1e-5f));

  // A full (projective) matrix with every element in play.
  Matrix4x4 general(Vector4(2, 1, 0, 1), Vector4(0, 3, 1, 0), Vector4(1, 0, 4, 2),
                    Vector4(3, 1, 0, 5));
  EXPECT_TRUE(NearMatrix(general * general.inverse(), Matrix4x4::identity, 1e-5f));
  // The bottom row of a perspective matrix is not (0, 0, 0, 1), so an inverse that assumes an
  // affine matrix would fail here.
  EXPECT_TRUE(NearMatrix(Matrix4x4::Perspective(60, 1.5f, 0.3f, 100).inverse() *
                             Matrix4x4::Perspective(60, 1.5f, 0.3f, 100),
                         Matrix4x4::identity, 1e-4f));

  // Singular: two equal columns. The engine gives the zero matrix.
  Matrix4x4 singular(Vector4(1, 2, 3, 0), Vector4(1, 2, 3, 0), Vector4(0, 0, 1, 0),
                     Vector4(0, 0, 0, 1));
  EXPECT_TRUE(NearMatrix(singular.inverse(), Matrix4x4::zero));
  EXPECT_TRUE(NearMatrix(general.transpose().transpose(), general));
  // The double transpose above would also pass if transpose did nothing. This element tells them
  // apart: general holds 1 at (3, 0) but 3 at (0, 3).
  EXPECT_EQ(general.transpose()(0, 3), general(3, 0));
}

TEST(Matrix4x4Test, ProjectionsMapTheViewVolumeToClipSpace) {
  // fov 90 gives cotangent 1: the hand values of the OpenGL-style perspective.
  Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 3);
  EXPECT_NEAR(p.m00, 1, 1e-6f);
  EXPECT_NEAR(p.m11, 1, 1e-6f);
  // With near 1 and far 3, m22 is -(3 + 1) / (3 - 1) = -2 and m23 is -2 * 3 * 1 / (3 - 1) = -3.
  EXPECT_NEAR(p.m22, -2, 1e-6f);
  EXPECT_NEAR(p.m23, -3, 1e-6f);
  EXPECT_EQ(p.m32, -1);
  EXPECT_EQ(p.m33, 0);
  // The view looks down -z and MultiplyPoint divides by w = -z. At z = -1 that is (2 - 3) / 1 =
  // -1, and at z = -3 it is (6 - 3) / 3 = 1.
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1)));  // near plane
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -3)), Vector3(0, 0, 1)));   // far plane
  EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(3, -3, -3)), Vector3(1, -1, 1)));  // frustum corner

  // Arguments run left, right, bottom, top, near, far. The two opposite corners below must land on
  // opposite corners of the clip cube.
  Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(2, 1, -0.1f)), Vector3(1, 1, -1)));
  EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-2, -1, -10)), Vector3(-1, -1, 1)));
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
  // The target lies straight along +z, the forward axis, so no rotation is needed and only the
  // move to the eye point remains.
  EXPECT_TRUE(NearMatrix(Matrix4x4::LookAt(Vector3(1, 0, 0), Vector3(1, 0, 5), Vector3::up),
                         Matrix4x4::Translate(Vector3(1, 0, 0))));
  Matrix4x4 m = Matrix4x4::LookAt(Vector3(0, 2, 0), Vector3(5, 2, 0), Vector3::up);
  // The matrix takes local space to world space: forward turns towards the target and the origin
  // lands on the eye point. A camera's view matrix would be the inverse of this.
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3::right));
  EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up), Vector3::up));
  EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::zero), Vector3(0, 2, 0)));
}

TEST(Matrix4x4Test, RotationAndScaleComeBackOutOfTRS) {
  Quaternion q = Quaternion::Euler(-20, 75, 40);
  Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 1, 1), q, Vector3(2, 3, 4));
  EXPECT_TRUE(SameRotation(m.rotation(), q));
  EXPECT_TRUE(Near(m.lossyScale(), Vector3(2, 3, 4), 1e-5f));
  // A matrix alone cannot tell which axis was mirrored, since flipping y instead of x differs only
  // by a half turn. The expectations below fix the choice: the minus sign is reported on x, which
  // also gives back the original rotation.
  Matrix4x4 mirrored = Matrix4x4::TRS(Vector3::zero, q, Vector3(-2, 3, 4));
  EXPECT_TRUE(SameRotation(mirrored.rotation(), q));
  EXPECT_TRUE(Near(mirrored.lossyScale(), Vector3(-2, 3, 4), 1e-5f));
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
  EXPECT_FALSE(m.isIdentity());
  // Valid rows are 0 to 3, so 4 must throw instead of reading a neighbouring element.
  EXPECT_THROW(m(4, 0), std::out_of_range);
}

}  // namespace
}  // namespace engine
