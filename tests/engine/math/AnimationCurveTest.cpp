#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, HitsKeysAndHoldsEndValuesOutside) {
  AnimationCurve curve{Keyframe(0, 1, 0, 2), Keyframe(1, 3, -1, -1), Keyframe(3, -2, 0, 0)};
  EXPECT_FLOAT_EQ(curve.Evaluate(0), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 3);
  EXPECT_FLOAT_EQ(curve.Evaluate(3), -2);
  EXPECT_FLOAT_EQ(curve.Evaluate(-5), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(100), -2);
  // Hermite at u = 0.5 of [0, 1]: (p0 + p1) / 2 + (m0 - m1) * dt / 8.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2 + (2 - -1) / 8.0f);
  // Same on the two-unit segment [1, 3], where tangents are scaled by the segment length.
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 0.5f + (-1 - 0) * 2 / 8.0f);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
  EXPECT_EQ(AnimationCurve{Keyframe(2, 7)}.Evaluate(-1), 7);
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 1);
}

TEST(AnimationCurveTest, LinearAndEaseInOut) {
  AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 17.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(0), 10);

  AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(ease.Evaluate(1), 5);          // midpoint
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 1.5625f);  // 10 * smoothstep(0.25)
  EXPECT_FLOAT_EQ(ease.Evaluate(1.5f), 8.4375f);
  EXPECT_FLOAT_EQ(ease.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(ease.Evaluate(5), 10);

  // A zero-length span gives one key, not NaN tangents.
  AnimationCurve point = AnimationCurve::Linear(1, 4, 1, 9);
  EXPECT_EQ(point.length(), 1);
  EXPECT_FLOAT_EQ(point.Evaluate(1), 4);
}

TEST(AnimationCurveTest, InfiniteTangentMakesAStep) {
  const float inf = std::numeric_limits<float>::infinity();
  AnimationCurve step{Keyframe(0, 1, 0, inf), Keyframe(1, 5, 0, 0), Keyframe(2, 0, inf, 0)};
  EXPECT_EQ(step.Evaluate(0.5f), 1);
  EXPECT_EQ(step.Evaluate(0.999f), 1);
  EXPECT_EQ(step.Evaluate(1), 5);
  EXPECT_EQ(step.Evaluate(1.5f), 5);  // the right key's infinite in-tangent also holds
  EXPECT_EQ(step.Evaluate(2), 0);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndRefusesDuplicateTimes) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey(Keyframe(2, 20)), 0);
  EXPECT_EQ(curve.AddKey(Keyframe(0, 0)), 0);
  EXPECT_EQ(curve.AddKey(Keyframe(1, 10)), 1);
  EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1);
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve[0].time, 0);
  EXPECT_EQ(curve[1].value, 10);
  EXPECT_EQ(curve[2].time, 2);
  EXPECT_EQ(curve.MoveKey(0, Keyframe(5, 50)), 2);
  EXPECT_EQ(curve[0].time, 1);
  EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 0)), -1);
  curve.RemoveKey(0);
  curve.RemoveKey(7);
  EXPECT_EQ(curve.length(), 2);

  // Keys given out of order are sorted on construction.
  AnimationCurve unsorted{Keyframe(3, 3), Keyframe(1, 1)};
  EXPECT_EQ(unsorted[0].time, 1);
  EXPECT_FLOAT_EQ(unsorted.Evaluate(0), 1);
}

TEST(AnimationCurveTest, SmoothTangentsComeFromTheNeighbours) {
  AnimationCurve curve{Keyframe(0, 0), Keyframe(1, 1), Keyframe(3, 5)};
  curve.SmoothTangents(1, 0);
  EXPECT_FLOAT_EQ(curve[1].inTangent, 5.0f / 3);  // line through (0,0) and (3,5)
  EXPECT_FLOAT_EQ(curve[1].outTangent, 5.0f / 3);
  curve.SmoothTangents(1, 1);
  EXPECT_FLOAT_EQ(curve[1].outTangent, 2);  // slope of the following segment
  curve.SmoothTangents(1, -1);
  EXPECT_FLOAT_EQ(curve[1].inTangent, 1);  // slope of the preceding segment
  curve.SmoothTangents(0, 0);
  EXPECT_FLOAT_EQ(curve[0].outTangent, 1);
  curve.SmoothTangents(2, 0);
  EXPECT_FLOAT_EQ(curve[2].inTangent, 2);

  // AddKey(time, value) smooths the new key, so a key on a line keeps the line straight.
  AnimationCurve line = AnimationCurve::Linear(0, 0, 4, 8);
  EXPECT_EQ(line.AddKey(2, 4), 1);
  EXPECT_FLOAT_EQ(line[1].outTangent, 2);
  EXPECT_FLOAT_EQ(line.Evaluate(1), 2);
  EXPECT_FLOAT_EQ(line.Evaluate(3), 6);
}

}  // namespace
}  // namespace engine
