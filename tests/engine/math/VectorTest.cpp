/*
 * Checks the float and integer vector types against results worked out by hand. Each test builds
 * its own values and shares no state with the others, so they can run in any order. Near absorbs
 * rounding where a result is computed, while EXPECT_EQ is used where the result must be exact,
 * such as the zero vector given for a direction that cannot be found. Directions assume y up, z
 * forward and x right in a left-handed frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "MathExpect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

TEST(VectorTest, EqualityUsesTheSquaredDistanceTolerance) {
  // (5e-6)^2 = 2.5e-11 is under the 1e-10 threshold; (2e-5)^2 = 4e-10 is over it.
  EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3 + 5e-6f));
  EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3 + 2e-5f));
  EXPECT_TRUE(Vector2(1, 2) != Vector2(1, 2 + 2e-5f));
  EXPECT_TRUE(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + 5e-6f));
  EXPECT_TRUE(Vector2Int(1, 2) == Vector2Int(1, 2));
  EXPECT_TRUE(Vector3Int(1, 2, 3) != Vector3Int(1, 2, 4));
}

TEST(VectorTest, NormalizedIsZeroForTinyVectors) {
  EXPECT_TRUE(Near(Vector3(3, 4, 0).normalized(), Vector3(0.6f, 0.8f, 0)));
  // A length of 1e-6 is too short to give a direction, so the result is exactly zero. The two
  // Vector2 cases bracket the cut-off: 5e-6 still gives zero, while 2e-5 comes back with length 1.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized().sqrMagnitude(), 0.0f);
  EXPECT_EQ(Vector2(0, 5e-6f).normalized().sqrMagnitude(), 0.0f);
  EXPECT_NEAR(Vector2(0, 2e-5f).normalized().magnitude(), 1.0f, 1e-6f);
  EXPECT_EQ(Vector4(0, 0, 0, 0).normalized().sqrMagnitude(), 0.0f);
}

TEST(VectorTest, CrossFollowsTheLeftHandedAxes) {
  // Swapping the operands of a cross product flips its sign, so these three pin the operand order
  // as well as the axes.
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
  EXPECT_TRUE(Near(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up));
}

TEST(VectorTest, AnglesAndSignedAngles) {
  // In 2D a turn from x towards y is positive, and the reverse turn has the same size with the
  // opposite sign.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90);
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2(1, 0), Vector2(-1, 0)), 180);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward, Vector3(1, 0, 1)), 45);
  // A zero vector has no direction, and dividing by its length would give NaN; the angle is 0
  // instead.
  EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0);
  // Forward to right is a positive turn about up (as Euler(0, 90, 0) makes it).
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90);
  // Turning the axis over changes only the sign, not the size of the angle.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90);
}

TEST(VectorTest, ProjectionsAndReflection) {
  // The vector projected onto need not have unit length: dot 6 over squared length 4 is 1.5, and
  // 1.5 times (0, 2, 0) is (0, 3, 0).
  EXPECT_TRUE(Near(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 2, 0)), Vector3(0, 3, 0)));
  EXPECT_TRUE(Near(Vector3::Project(Vector3(2, 3, 4), Vector3::zero), Vector3::zero));
  // The normal has length 5 here, so its squared length must be divided out: 15 / 25 * 5 removes 3
  // from y.
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(2, 0, 4)));
  // The dot product is -1, so subtracting twice that along the normal adds 2 to y.
  EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0)));
  EXPECT_TRUE(Near(Vector2::Reflect(Vector2(1, -1), Vector2::up), Vector2(1, 1)));
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 10, 0), 2), Vector3(0, 2, 0)));
  // A vector already shorter than the limit keeps its length and is not stretched to it.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude(Vector3(0, 1, 0), 2), Vector3(0, 1, 0)));
  EXPECT_TRUE(Near(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12)));
  EXPECT_TRUE(Near(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3)));
  EXPECT_TRUE(Near(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4)));
}

TEST(VectorTest, LerpAndMoveTowardsStopAtTheTarget) {
  Vector3 a(0, 0, 0), b(10, 0, 0);
  // t is clamped to 1, so 1.5 stops at b; the unclamped form below runs on to 15.
  EXPECT_TRUE(Near(Vector3::Lerp(a, b, 1.5f), b));
  EXPECT_TRUE(Near(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, 0, 0)));
  EXPECT_TRUE(Near(Vector3::MoveTowards(a, b, 4), Vector3(4, 0, 0)));
  // Only 2 units remain and the step is 4, so the result lands on the target instead of
  // overshooting to 12.
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3(8, 0, 0), b, 4), b));
  EXPECT_TRUE(Near(Vector2::MoveTowards(Vector2(0, 0), Vector2(0, 3), 1), Vector2(0, 1)));
  EXPECT_FLOAT_EQ(Vector3::Distance(Vector3(1, 2, 3), Vector3(4, 6, 3)), 5);
}

TEST(VectorTest, RotateTowardsTurnsByAtMostTheStepAndMovesTheLength) {
  const float quarter = Mathf::PI / 2;
  // The turn and the change of length have separate limits. In the second case 10 radians covers
  // the whole quarter turn, but the length goes from 1 towards 3 by only 1, so 2 is wanted. The
  // zero start takes the target's direction and grows from 0 to 2.
  struct Case {
    Vector3 from, to;
    float radians, magnitude;
    Vector3 want;
  } cases[] = {
      {Vector3::forward, Vector3::right, quarter / 2, 0, Vector3(0.70710678f, 0, 0.70710678f)},
      {Vector3::forward, Vector3::right * 3, 10, 1, Vector3(2, 0, 0)},   // reaches the direction
      {Vector3::forward * 2, Vector3::back, quarter, 0, Vector3(-2, 0, 0)},  // opposite: a flat turn
      {Vector3::up, Vector3::down, quarter, 0, Vector3(0, 0, -1)},          // opposite, vertical
      {Vector3::zero, Vector3(0, 0, 5), 1, 2, Vector3(0, 0, 2)},            // no direction yet
  };
  for (const Case& c : cases) {
    const Vector3 got = Vector3::RotateTowards(c.from, c.to, c.radians, c.magnitude);
    EXPECT_NEAR(Vector3::Angle(got, c.want), 0, 0.05f) << got;
    // The angle to a zero vector is reported as 0, so the length check is what catches a result
    // that collapsed to zero.
    EXPECT_NEAR(got.magnitude(), c.want.magnitude(), 1e-4f) << got;
  }
}

TEST(VectorTest, SmoothDampReachesTargetAndTreatsAPausedFrameAsNoStep) {
  Vector3 velocity;
  Vector3 value;
  Vector3 target(3, -4, 0);
  // 600 frames are 10 seconds, forty times the smoothing time. The velocity is carried from call
  // to call through the reference.
  for (int frame = 0; frame < 600; ++frame)
    value = Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60);
  EXPECT_TRUE(Near(value, target, 1e-3f));

  Vector2 v2Velocity;
  // With a time step of 0, a velocity found by dividing by that step would be NaN.
  Vector2 still = Vector2::SmoothDamp(Vector2(1, 1), Vector2(1, 1), v2Velocity, 0.2f,
                                      Mathf::Infinity, 0);
  EXPECT_TRUE(Near(still, Vector2(1, 1)));
  EXPECT_TRUE(Near(v2Velocity, Vector2::zero));
}

TEST(VectorTest, ConversionsBetweenDimensions) {
  // Converting to more dimensions fills the new component with 0; converting to fewer drops the
  // last one.
  Vector3 fromTwo = Vector2(1, 2);
  EXPECT_TRUE(Near(fromTwo, Vector3(1, 2, 0)));
  Vector2 fromThree = Vector3(1, 2, 3);
  EXPECT_TRUE(Near(fromThree, Vector2(1, 2)));
  Vector4 fromThreeW = Vector3(1, 2, 3);
  EXPECT_EQ(fromThreeW.w, 0.0f);
  Vector3 fromInt = Vector3Int(1, -2, 3);
  EXPECT_TRUE(Near(fromInt, Vector3(1, -2, 3)));
  // Halves round to the even neighbour, so 2.5 goes down to 2 and 3.5 goes up to 4.
  EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
  // Floor goes towards negative infinity, so -0.5 becomes -1, where a plain cast would give 0.
  EXPECT_EQ(Vector3Int::FloorToInt(Vector3(-0.5f, 1.9f, 2)), Vector3Int(-1, 1, 2));
  EXPECT_EQ(Vector3Int::CeilToInt(Vector3(-0.5f, 1.1f, 2)), Vector3Int(0, 2, 2));
}

TEST(VectorTest, IntegerVectors) {
  Vector2Int a(3, -4);
  EXPECT_EQ(a.sqrMagnitude(), 25);
  EXPECT_FLOAT_EQ(a.magnitude(), 5);
  EXPECT_EQ(a * 2 + Vector2Int::one, Vector2Int(7, -7));
  EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));  // truncates towards zero
  // Clamp changes the vector in place, one component at a time: 3 drops to 2 and -4 rises to 0.
  a.Clamp(Vector2Int(0, 0), Vector2Int(2, 2));
  EXPECT_EQ(a, Vector2Int(2, 0));
  EXPECT_EQ(Vector3Int::Max(Vector3Int(1, 5, 0), Vector3Int(2, 3, -1)), Vector3Int(2, 5, 0));
}

TEST(VectorTest, IndexingChecksItsRange) {
  Vector3 v(1, 2, 3);
  v[2] = 7;
  EXPECT_EQ(v.z, 7);
  EXPECT_EQ(Vector4(1, 2, 3, 4)[3], 4);
  EXPECT_THROW(v[3], std::out_of_range);
  EXPECT_THROW(Vector2()[-1], std::out_of_range);
  EXPECT_THROW(Vector2Int()[2], std::out_of_range);
}

}  // namespace
}  // namespace engine
