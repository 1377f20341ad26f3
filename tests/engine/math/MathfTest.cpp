/*
 * Pins down the scalar helpers: tolerant comparison, rounding, clamping, interpolation, angle
 * wrapping, damping and powers of two. Most expectations are hand-worked values at the edges, such
 * as halves, NaN, empty lists, half turns and zero time steps. Damping differs from the rest in
 * keeping state: the caller owns the velocity, which each call reads and updates, so those tests
 * loop over frames with the same variable.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

TEST(MathfTest, ApproximatelyIsRelativeWithAFloorNearZero) {
  struct Case {
    float a, b;
    bool expected;
  } cases[] = {
      {1.0f, 1.0f + 1e-7f, true},   // within a millionth of the magnitude
      {1.0f, 1.00001f, false},      // ten millionths off
      {1e6f, 1e6f + 0.5f, true},    // tolerance scales with magnitude
      {1e6f, 1e6f + 2.0f, false},
      {0.0f, 0.0f, true},
      {0.0f, 1e-38f, true},         // below 8 * Epsilon
      {0.0f, 1e-36f, false},        // 1e-6 of the larger value is still tiny
      {-1.0f, 1.0f, false},
  };
  // At 1e6 the tolerance is about 1, so a gap of 0.5 passes and one of 2 fails. Both argument
  // orders are tried because the scale must come from the larger magnitude, not from the first
  // argument.
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric: " << c.b << " vs " << c.a;
  }
}

TEST(MathfTest, RoundingSendsHalvesToEvenAndSaturates) {
  struct Case {
    float in;
    int rounded;
  } cases[] = {
      {0.5f, 0},  {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0},  {-1.5f, -2},
      {-2.5f, -2}, {2.4f, 2},  {2.6f, 3},   {-2.6f, -3}, {1e7f + 1, 10000001},
  };
  // The last row is odd and above 2^23, where floats are 1 apart. Rounding by adding 0.5 in float
  // would turn 10000001 into 10000002.
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.rounded) << c.in;
    EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.rounded)) << c.in;
  }
  EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
  EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
  // Out-of-range conversions are defined here: saturate, NaN to zero.
  EXPECT_EQ(Mathf::FloorToInt(1e10f), INT_MAX);
  EXPECT_EQ(Mathf::RoundToInt(-1e10f), INT_MIN);
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, ClampMinMaxPickFloatOrIntByTheirArguments) {
  // A float with int literals is a float call, as ported code writes it.
  EXPECT_EQ(Mathf::Clamp(2.5f, 0, 1), 1.0f);
  EXPECT_EQ(Mathf::Clamp(0.25f, 0, 1), 0.25f);
  EXPECT_EQ(Mathf::Max(0.5f, 1), 1.0f);
  // The type needs its own check: a float result of 3 would still compare equal to 3 below.
  static_assert(std::is_same_v<decltype(Mathf::Clamp(5, 0, 3)), int>);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Min(-2, 7), -2);
  EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 8.5f}), 8.5f);
  EXPECT_EQ(Mathf::Min({4, 2, 9}), 2);
  // An empty list gives 0 instead of reading a first element that does not exist.
  EXPECT_EQ(Mathf::Min(std::initializer_list<float>{}), 0.0f);
}

TEST(MathfTest, InterpolationClampsUnlessAskedNot) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);  // no division by zero
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.5f), 0.5f);
  // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, 0.25f), 0.15625f);
  // The third argument is a blend factor, not a position between the ends, so 3 is clamped to 1
  // and gives the end value 4.
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 3), 4);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);  // does not overshoot
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
}

TEST(MathfTest, AnglesWrapTheShortWayRound) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
  // An exact half turn comes out as +180, also after a full extra turn as in 540.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720, -30), -30);
  // The result is not wrapped back: 350 plus half of the 20 degree gap is 360, not 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  // Once the step covers the remaining gap, the target is returned as given, so this is 10 and not
  // 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3), 1.5f);
  // The value runs up to 3 and back down: 4 is one past the top, giving 2, and 7 is one into the
  // next cycle of 6, giving 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1);
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
}

TEST(MathfTest, SmoothDampSettlesOnTargetWithoutOvershoot) {
  float value = 0, velocity = 0;
  // 600 frames of 1/60 second make ten seconds, far longer than the 0.3 second smoothing time.
  for (int frame = 0; frame < 600; ++frame) {
    value = Mathf::SmoothDamp(value, 10, velocity, 0.3f, Mathf::Infinity, 1.0f / 60);
    ASSERT_LE(value, 10.0f) << "frame " << frame;
  }
  EXPECT_NEAR(value, 10, 1e-3f);

  // maxSpeed caps the pace: two units per second cannot cover 100 units in one second.
  value = 0;
  // The velocity must be cleared too, or the second run would start with what the first one left
  // behind.
  velocity = 0;
  for (int frame = 0; frame < 60; ++frame)
    value = Mathf::SmoothDamp(value, 100, velocity, 0.1f, 2.0f, 1.0f / 60);
  // The cap allows at most about 2 units in the second; the lower bound leaves room for the time
  // spent speeding up.
  EXPECT_GT(value, 1.5f);
  EXPECT_LT(value, 2.1f);
}

TEST(MathfTest, SmoothDampPausedFrameKeepsStateFinite) {
  // Resting on the target while the game is paused (deltaTime 0) must not poison the velocity.
  float velocity = 0;
  float value = Mathf::SmoothDamp(5, 5, velocity, 0.2f, Mathf::Infinity, 0);
  EXPECT_EQ(value, 5);
  EXPECT_EQ(velocity, 0);
  // Now away from the target and moving: a zero step must hand back both position and velocity
  // unchanged, so that motion resumes on the next real frame.
  velocity = 3;
  value = Mathf::SmoothDamp(1, 5, velocity, 0.2f, Mathf::Infinity, 0);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(velocity, 3);
  value = Mathf::SmoothDamp(value, 5, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
  EXPECT_TRUE(std::isfinite(value) && std::isfinite(velocity));
  EXPECT_GT(value, 1);
}

TEST(MathfTest, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(96));
  EXPECT_EQ(Mathf::NextPowerOfTwo(65), 128);
  EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
  // Nearness is by plain difference: 90 is 26 from 64 and 38 from 128, while 100 is 36 from 64 and
  // 28 from 128.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
}

}  // namespace
}  // namespace engine
