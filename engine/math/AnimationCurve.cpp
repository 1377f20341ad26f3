/*
 * Holds keyframes sorted by time and evaluates a cubic between the two around a given time. The
 * binary searches in Evaluate and AddKey depend on that order, which SetKeys establishes by
 * sorting and AddKey keeps by inserting in place. SetKeys accepts several keys at one time,
 * whereas AddKey and MoveKey refuse a time already taken.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Slope between two keys; 0 when they share a time, so no NaN ends up in a tangent.
float Slope(const Keyframe& a, const Keyframe& b) {
  float dt = b.time - a.time;
  return dt != 0.0f ? (b.value - a.value) / dt : 0.0f;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  keys_ = std::move(keys);
  // Equal times make a jump, so their order matters: with keys at 0, 1, 1 and 2, Evaluate(1) gives
  // the value of the second key at 1.
  std::stable_sort(keys_.begin(), keys_.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero below; the single key holds valueStart everywhere.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve({Keyframe(timeStart, valueStart, slope, slope),
                         Keyframe(timeEnd, valueEnd, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
  // This constructor leaves both tangents 0, which gives the flat ends: from 0 to 1, a quarter of
  // the way in time yields 0.15625.
  return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, value)});
  return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // NaN fails both comparisons above, and the search below would then return end(), which must not
  // be dereferenced.
  if (std::isnan(time)) return keys_.front().value;

  // First key strictly after time: the segment is [next - 1, next], of positive length.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  float dt = k1.time - k0.time;
  float u = (time - k0.time) / dt;
  float u2 = u * u;
  float u3 = u2 * u;
  float h00 = 2.0f * u3 - 3.0f * u2 + 1.0f;
  float h10 = u3 - 2.0f * u2 + u;
  float h01 = -2.0f * u3 + 3.0f * u2;
  float h11 = u3 - u2;
  // Tangents are slopes per unit of time, so dt scales them to the 0..1 range of u. Halfway, the
  // four weights are 0.5, 0.125, 0.5 and -0.125.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierThan);
  if (at != keys_.end() && at->time == key.time) return -1;
  at = keys_.insert(at, key);
  return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::AddKey(float time, float value) {
  int index = AddKey(Keyframe(time, value));
  // Smooths the new key alone; its neighbours keep their tangents.
  if (index >= 0) SmoothTangents(index, 0.0f);
  return index;
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  // Checked before the erase, so a refused move leaves the curve unchanged. The key itself is
  // skipped and may keep its time.
  for (int i = 0; i < length(); ++i)
    if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
  keys_.erase(keys_.begin() + index);
  // The index can change: with keys at 0, 1 and 2, moving key 0 to time 1.5 returns 1.
  return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  if (index < 0 || index >= length()) return;
  auto i = static_cast<std::size_t>(index);
  Keyframe& key = keys_[i];
  float slope = 0.0f;
  if (keys_.size() >= 2) {
    if (i == 0) {
      slope = Slope(key, keys_[1]);
    } else if (i + 1 == keys_.size()) {
      slope = Slope(keys_[i - 1], key);
    } else {
      const Keyframe& prev = keys_[i - 1];
      const Keyframe& next = keys_[i + 1];
      float through = Slope(prev, next);
      weight = Mathf::Clamp(weight, -1.0f, 1.0f);
      // For keys (0, 0), (1, 4) and (2, 4), the slope through the middle one is 2; weight 0.5
      // leans to the following 0 and gives 1, weight -0.5 to the preceding 4 and gives 3.
      slope = weight >= 0.0f ? Mathf::Lerp(through, Slope(key, next), weight)
                             : Mathf::Lerp(through, Slope(prev, key), -weight);
    }
  }
  key.inTangent = slope;
  key.outTangent = slope;
}

}  // namespace engine
