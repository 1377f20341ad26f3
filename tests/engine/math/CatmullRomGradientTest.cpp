// The Catmull-Rom point against worked values, and the colour gradient's separate colour and
// alpha keys.
#include <gtest/gtest.h>

#include "engine/math/CatmullRom.h"
#include "engine/math/Gradient.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 got, Vector3 want) {
  EXPECT_NEAR(got.x, want.x, 1e-4f);
  EXPECT_NEAR(got.y, want.y, 1e-4f);
  EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST(CatmullRomTest, PassesThroughItsInnerPointsAndMatchesWorkedValues) {
  const Vector3 p0(0, 0, 0), p1(1, 0, 0), p2(2, 1, 0), p3(3, 1, 2);
  ExpectNear(CatmullRomPoint(0, p0, p1, p2, p3), p1);
  ExpectNear(CatmullRomPoint(1, p0, p1, p2, p3), p2);
  // t = 0.5: 0.5 (2 p1 + 0.5 (p2 - p0) + 0.25 (2 p0 - 5 p1 + 4 p2 - p3) + 0.125 (-p0 + 3 p1 - 3 p2 + p3))
  //   x: 0.5 (2 + 1 + 0.25 (-5 + 8 - 3) + 0.125 (3 - 6 + 3)) = 1.5
  //   y: 0.5 (0 + 0.5 + 0.25 (4 - 1) + 0.125 (-3 + 1)) = 0.5
  //   z: 0.5 (0 + 0 + 0.25 (-2) + 0.125 (2)) = -0.125
  ExpectNear(CatmullRomPoint(0.5f, p0, p1, p2, p3), Vector3(1.5f, 0.5f, -0.125f));
  // Evenly spaced points on a line stay on it, at the matching share.
  ExpectNear(CatmullRomPoint(0.3f, Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(20, 0, 0), Vector3(30, 0, 0)),
             Vector3(13, 0, 0));
}

TEST(GradientTest, ColourAndAlphaKeysInterpolateOnTheirOwn) {
  Gradient g({{Color::red, 0}, {Color::blue, 1}}, {{1, 0}, {0, 0.5f}});
  const Color mid = g.Evaluate(0.5f);
  EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.b, 0.5f, 1e-5f);
  EXPECT_NEAR(mid.a, 0.0f, 1e-5f);
  EXPECT_NEAR(g.Evaluate(0.25f).a, 0.5f, 1e-5f);
  EXPECT_NEAR(g.Evaluate(1).a, 0.0f, 1e-5f) << "past the last alpha key it holds";
  EXPECT_NEAR(g.Evaluate(-3).r, 1.0f, 1e-5f) << "times are clamped";
  const Color none = Gradient().Evaluate(0.3f);
  EXPECT_EQ(none, Color::white);
}

}  // namespace
