#pragma once
// Shared arithmetic of the frame-stepped tweens, in single precision.
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace OmrikVault {

// How far a tween of that length has come after `time`, held in 0..1: the step that passes the
// end evaluates the curve at its end instead of beyond it (where some curves leave their range
// or, like In Circular, have no value at all). A length of zero or less counts as done.
inline float TweenFraction(float time, float length) {
  return length > 0 ? engine::Mathf::Clamp01(time / length) : 1.0f;
}

inline engine::Vector3 TweenValue(const engine::Vector3& from, const engine::Vector3& to, float curve) {
  return from + (to - from) * curve;
}

}  // namespace OmrikVault
