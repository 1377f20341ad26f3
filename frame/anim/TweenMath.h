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
inline float TweenValue(float from, float to, float curve) { return from + (to - from) * curve; }

// One frame of a tween from `from` to `to`: while the time is short of the length it advances
// and writes the eased value; the frame after it has passed it writes `to` exactly. Returns
// whether the tween is complete.
template <class T, class Curve, class Write>
bool StepTween(float& time, float length, float deltaTime, const T& from, const T& to, Curve&& curve, Write&& write) {
  if (time < length) {
    time += deltaTime;
    write(TweenValue(from, to, curve(TweenFraction(time, length))));
    return false;
  }
  write(to);
  return true;
}

}  // namespace OmrikVault
