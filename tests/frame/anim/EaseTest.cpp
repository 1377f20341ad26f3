/*
 * Compares the single-precision easing curves with separately written double-precision equations,
 * sampled from 0 to 1 for each listed type. The table pairs a type with its In and Out formulas,
 * and one loop walks it. Further tests pin down the exact ends, the overshoot of Back and the
 * fallback for unlisted values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "frame/anim/Ease.h"

using OmrikVault::Ease;
using OmrikVault::eEaseType;

namespace {

// The classic easing equations, written out independently in double precision.
constexpr double kPi = 3.14159265358979323846;

double BounceOut(double k) {
  if (k < 1 / 2.75) return 7.5625 * k * k;
  if (k < 2 / 2.75) {
    k -= 1.5 / 2.75;
    return 7.5625 * k * k + 0.75;
  }
  if (k < 2.5 / 2.75) {
    k -= 2.25 / 2.75;
    return 7.5625 * k * k + 0.9375;
  }
  k -= 2.625 / 2.75;
  return 7.5625 * k * k + 0.984375;
}

struct Reference {
  eEaseType type;
  std::function<double(double)> in;
  std::function<double(double)> out;
};

const Reference kReferences[] = {
    {eEaseType::Linear, [](double k) { return k; }, [](double k) { return k; }},
    {eEaseType::Quadratic, [](double k) { return k * k; }, [](double k) { return -k * (k - 2); }},
    {eEaseType::Cubic, [](double k) { return k * k * k; }, [](double k) { return std::pow(k - 1, 3) + 1; }},
    {eEaseType::Quartic, [](double k) { return std::pow(k, 4); }, [](double k) { return -(std::pow(k - 1, 4) - 1); }},
    {eEaseType::Quintic, [](double k) { return std::pow(k, 5); }, [](double k) { return std::pow(k - 1, 5) + 1; }},
    {eEaseType::Sinusoidal, [](double k) { return -std::cos(k * kPi / 2) + 1; },
     [](double k) { return std::sin(k * kPi / 2); }},
    {eEaseType::Exponential, [](double k) { return k == 0 ? 0.0 : std::pow(2.0, 10 * (k - 1)); },
     [](double k) { return k == 1 ? 1.0 : -std::pow(2.0, -10 * k) + 1; }},
    {eEaseType::Circular, [](double k) { return -(std::sqrt(1 - k * k) - 1); },
     [](double k) { return std::sqrt(1 - (k - 1) * (k - 1)); }},
    // Amplitude 1, period 0.4, so the phase shift is a quarter period.
    {eEaseType::Elastic,
     [](double k) { return -(std::pow(2.0, 10 * (k - 1)) * std::sin(((k - 1) - 0.1) * (2 * kPi) / 0.4)); },
     [](double k) { return std::pow(2.0, -10 * k) * std::sin((k - 0.1) * (2 * kPi) / 0.4) + 1; }},
    {eEaseType::Back, [](double k) { return k * k * ((1.70158 + 1) * k - 1.70158); },
     [](double k) {
       // m runs from -1 to 0, so k = 1 leaves exactly 1.
       const double m = k - 1;
       return m * m * ((1.70158 + 1) * m + 1.70158) + 1;
     }},
    {eEaseType::Bounce, [](double k) { return 1 - BounceOut(1 - k); }, [](double k) { return BounceOut(k); }},
};

TEST(Ease, EveryCurveMatchesTheClassicEquations) {
  const double deltas[] = {0.0, 0.05, 0.1, 0.2, 0.25, 0.3, 0.36, 0.4, 0.5, 0.6, 0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1.0};
  for (const Reference& r : kReferences) {
    const std::string name(engine::EnumName(r.type));
    for (double k : deltas) {
      // The reference is given this rounded value too, not k. Otherwise the difference between
      // 0.1f and 0.1 would count as an error of the curve.
      const float kf = static_cast<float>(k);
      // Single precision against double: a few float epsilons of the curve's scale.
      EXPECT_NEAR(Ease::In(kf, r.type), r.in(kf), 2e-6) << name << " In(" << k << ")";
      EXPECT_NEAR(Ease::Out(kf, r.type), r.out(kf), 2e-6) << name << " Out(" << k << ")";
    }
  }
}

TEST(Ease, EndsThatMustBeExact) {
  // The bare formula gives 1 - 2^-10, about 0.99902, at k = 1, and In gives about 0.00098 at k =
  // 0. Exact ends therefore need a special case.
  EXPECT_EQ(Ease::Out(1.0f, eEaseType::Exponential), 1.0f);
  EXPECT_EQ(Ease::In(0.0f, eEaseType::Exponential), 0.0f);
  EXPECT_FLOAT_EQ(Ease::Out(1.0f, eEaseType::Bounce), 1.0f);
  EXPECT_FLOAT_EQ(Ease::In(0.0f, eEaseType::Bounce), 0.0f);
  // Back dips below zero on the way in and overshoots one on the way out.
  EXPECT_LT(Ease::In(0.3f, eEaseType::Back), 0.0f);
  // By the reference equations In(0.3) is about -0.080 and Out(0.7) about 1.080, so both are well
  // clear of rounding error.
  EXPECT_GT(Ease::Out(0.7f, eEaseType::Back), 1.0f);
}

TEST(Ease, AValueOutsideTheListIsLinear) {
  const auto unknown = static_cast<eEaseType>(42);
  EXPECT_EQ(Ease::In(0.3f, unknown), 0.3f);
  EXPECT_EQ(Ease::Out(0.3f, unknown), 0.3f);
}

}  // namespace
