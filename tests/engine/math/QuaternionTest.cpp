#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MathExpect.h"

namespace engine {
namespace {

TEST(QuaternionTest, EulerAppliesRollThenPitchThenYaw) {
  // Each axis alone, in the left-handed frame.
  EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::forward, Vector3::right));
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::forward, Vector3::down));
  EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::right, Vector3::up));
  // Order: roll takes right to up, then pitch takes up to forward. Other orders end elsewhere.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 90) * Vector3::right, Vector3::forward));
  // Pitch takes forward to down, then yaw leaves down alone.
  EXPECT_TRUE(Near(Quaternion::Euler(90, 90, 0) * Vector3::forward, Vector3::down));

  const Vector3 angles[] = {{10, 20, 30}, {-45, 170, 5}, {80, -120, 250}, {0, 0, -90}};
  for (Vector3 e : angles) {
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up) *
                          Quaternion::AngleAxis(e.x, Vector3::right) *
                          Quaternion::AngleAxis(e.z, Vector3::forward);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), composed)) << e;
  }
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 in;
    bool canonical;  // pitch strictly inside (-90, 90): the same three angles come back
  } cases[] = {
      {{0, 0, 0}, true},        {{10, 20, 30}, true},       {{-30, 45, -60}, true},
      {{45, 270, 180}, true},   {{89.9f, 30, 20}, true},    {{-89.9f, 200, 100}, true},
      {{5, 725, -370}, true},   {{0, 180, 0}, true},        {{-10, -10, -10}, true},
      {{90, 30, 0}, false},     {{-90, 0, 45}, false},      {{90, 40, 70}, false},
      {{89.999f, 10, 50}, false}, {{89.9999f, 10, 50}, false},
      {{100, 0, 0}, false},     {{270, 10, 10}, false},
  };
  for (const Case& c : cases) {
    Quaternion q = Quaternion::Euler(c.in);
    Vector3 out = q.eulerAngles();
    for (float component : {out.x, out.y, out.z}) {
      EXPECT_GE(component, 0.0f) << c.in;
      EXPECT_LT(component, 360.0f) << c.in;
    }
    EXPECT_TRUE(SameRotation(Quaternion::Euler(out), q, 0.01f)) << c.in << " -> " << out;
    if (c.canonical) {
      EXPECT_NEAR(Mathf::DeltaAngle(out.x, c.in.x), 0, 0.01f) << c.in << " -> " << out;
      EXPECT_NEAR(Mathf::DeltaAngle(out.y, c.in.y), 0, 0.01f) << c.in << " -> " << out;
      EXPECT_NEAR(Mathf::DeltaAngle(out.z, c.in.z), 0, 0.01f) << c.in << " -> " << out;
    }
  }
  // Straight down: the roll is folded into the yaw and reported as 0.
  Vector3 locked = Quaternion::Euler(90, 30, 0).eulerAngles();
  EXPECT_NEAR(locked.x, 90, 1e-3f);
  EXPECT_NEAR(locked.y, 30, 1e-3f);
  EXPECT_NEAR(locked.z, 0, 1e-3f);
  // Negative pitch comes back wrapped.
  EXPECT_NEAR(Quaternion::Euler(-30, 0, 0).eulerAngles().x, 330, 1e-3f);
}

TEST(QuaternionTest, LookRotationFacesForwardWithUpKeptUp) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));

  // A tilted view direction with a non-perpendicular up hint.
  Vector3 dir(1, -1, 2);
  Vector3 hint(0, 1, 0.3f);
  Quaternion q = Quaternion::LookRotation(dir, hint);
  EXPECT_TRUE(Near(q * Vector3::forward, dir.normalized()));
  Vector3 up = q * Vector3::up;
  EXPECT_NEAR(Vector3::Dot(up, dir), 0, 1e-5f);  // up stays perpendicular to the view
  EXPECT_NEAR(Vector3::Dot(Vector3::Cross(dir, hint), up), 0, 1e-5f);  // in the plane of both
  EXPECT_GT(Vector3::Dot(up, hint), 0);

  // Up given as right: rolled so the object's up points right.
  Quaternion rolled = Quaternion::LookRotation(Vector3::forward, Vector3::right);
  EXPECT_TRUE(Near(rolled * Vector3::up, Vector3::right));

  // Degenerate input gives a usable rotation, never NaN.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::down) * Vector3::forward, Vector3::down));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::zero), Quaternion::identity));
}

TEST(QuaternionTest, SlerpTakesTheShortArcAtConstantSpeed) {
  Quaternion a = Quaternion::identity;
  Quaternion b = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));  // t clamped
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
  // 10 and 350 degrees are 20 apart; halfway is 0, not 180.
  EXPECT_TRUE(SameRotation(
      Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f),
      Quaternion::identity));
  // Constant angular speed across a wide arc.
  Quaternion c = Quaternion::Euler(20, 160, 0);
  float total = Quaternion::Angle(a, c);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, c, 0.25f)), total * 0.25f, 0.01f);
  // Lerp ends at the same places and stays unit length.
  Quaternion mid = Quaternion::Lerp(a, b, 0.5f);
  EXPECT_NEAR(std::sqrt(Quaternion::Dot(mid, mid)), 1, 1e-6f);
  EXPECT_TRUE(SameRotation(mid, Quaternion::Euler(0, 45, 0)));
}

TEST(QuaternionTest, FromToRotationInverseAndRotateTowards) {
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::up, Vector3::forward) * Vector3::up,
                   Vector3::forward));
  Vector3 from(1, 2, 3), to(-2, 0.5f, 1);
  EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()));
  // Opposite directions: a half turn, not NaN.
  Quaternion flip = Quaternion::FromToRotation(Vector3::forward, Vector3::back);
  EXPECT_TRUE(Near(flip * Vector3::forward, Vector3::back));
  EXPECT_NEAR(Quaternion::Angle(flip, Quaternion::identity), 180, 1e-3f);

  Quaternion q = Quaternion::Euler(30, -50, 100);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
  Vector3 p(0.3f, -2, 5);
  EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * p), p, 1e-5f));

  Quaternion target = Quaternion::Euler(0, 90, 0);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 10),
                           Quaternion::Euler(0, 10, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity, target, 200), target));
}

TEST(QuaternionTest, AngleEqualityAndAxisAngle) {
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90, 1e-3f);
  Quaternion q = Quaternion::Euler(10, 20, 30);
  Quaternion negated(-q.x, -q.y, -q.z, -q.w);
  EXPECT_EQ(Quaternion::Angle(q, negated), 0);  // the same rotation
  EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30));
  EXPECT_FALSE(q == Quaternion::Euler(10, 21, 30));

  float angle;
  Vector3 axis;
  Quaternion::AngleAxis(70, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 70, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::forward));
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion(), Quaternion::identity));
}

}  // namespace
}  // namespace engine
