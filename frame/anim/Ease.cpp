/*
 * Evaluates the curves as stateless formulas of k. Each Out curve is its In curve turned round, 1
 * - In(1 - k), mostly written out in simplified form; for the bounce it is the In form that is
 * derived from BounceOut.
 */
#include "frame/anim/Ease.h"

#include <cmath>

namespace OmrikVault {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
// The bounce's breakpoints and the centres of its arcs, as single-precision values of n / 2.75.
constexpr float kBounce1 = 1.0f / 2.75f;    // 0.36363637
constexpr float kBounce2 = 2.0f / 2.75f;    // 0.72727275
constexpr float kBounce3 = 2.5f / 2.75f;    // 0.90909094
constexpr float kBounceC1 = 1.5f / 2.75f;   // 0.54545456
constexpr float kBounceC2 = 2.25f / 2.75f;  // 0.8181818
constexpr float kBounceC3 = 2.625f / 2.75f; // 0.95454544

float BounceOut(float k) {
  if (k < kBounce1) return 7.5625f * k * k;
  if (k < kBounce2) {
    k -= kBounceC1;
    return 7.5625f * k * k + 0.75f;
  }
  if (k < kBounce3) {
    k -= kBounceC2;
    return 7.5625f * k * k + 0.9375f;
  }
  k -= kBounceC3;
  return 7.5625f * k * k + 0.984375f;
}

}  // namespace

float Ease::In(float k, eEaseType easeType) {
  switch (easeType) {
    case eEaseType::Quadratic: return k * k;
    case eEaseType::Cubic: return k * k * k;
    case eEaseType::Quartic: return k * k * k * k;
    case eEaseType::Quintic: return k * k * k * k * k;
    case eEaseType::Sinusoidal: return 1.0f - std::cos(k * kPi / 2.0f);
    // The power gives 1/1024 at 0, not 0, hence the special case.
    case eEaseType::Exponential: return k == 0.0f ? 0.0f : std::pow(1024.0f, k - 1.0f);
    // Beyond -1 to 1 the root's argument is negative and the result is not a number.
    case eEaseType::Circular: return 1.0f - std::sqrt(1.0f - k * k);
    case eEaseType::Elastic:
      return -std::pow(2.0f, 10.0f * (k - 1.0f)) * std::sin((k - 1.1f) * (2.0f * kPi) / 0.4f);
    // 2.70158 is the overshoot plus 1, so k = 1 gives 1. The curve is negative until k reaches
    // about 0.63.
    case eEaseType::Back: return k * k * (2.70158f * k - kBackOvershoot);
    case eEaseType::Bounce: return 1.0f - BounceOut(1.0f - k);
    case eEaseType::Linear:
    default: return k;
  }
}

float Ease::Out(float k, eEaseType easeType) {
  switch (easeType) {
    // For k = 0.25 this is 0.25 * 1.75 = 0.4375, the same as 1 - 0.75².
    case eEaseType::Quadratic: return k * (2.0f - k);
    case eEaseType::Cubic: {
      const float m = k - 1.0f;
      return m * m * m + 1.0f;
    }
    case eEaseType::Quartic: {
      const float m = k - 1.0f;
      // m is zero or negative up to k = 1, so the even power is subtracted where the odd ones are
      // added.
      return 1.0f - m * m * m * m;
    }
    case eEaseType::Quintic: {
      const float m = k - 1.0f;
      return m * m * m * m * m + 1.0f;
    }
    case eEaseType::Sinusoidal: return std::sin(k * kPi / 2.0f);
    case eEaseType::Exponential: return k == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * k);
    case eEaseType::Circular: {
      const float m = k - 1.0f;
      return std::sqrt(1.0f - m * m);
    }
    case eEaseType::Elastic:
      return std::pow(2.0f, -10.0f * k) * std::sin((k - 0.1f) * (2.0f * kPi) / 0.4f) + 1.0f;
    case eEaseType::Back: {
      const float m = k - 1.0f;
      // Rises above 1 from about k = 0.37 and comes back to it at the end.
      return m * m * (2.70158f * m + kBackOvershoot) + 1.0f;
    }
    case eEaseType::Bounce: return BounceOut(k);
    case eEaseType::Linear:
    default: return k;
  }
}

}  // namespace OmrikVault
