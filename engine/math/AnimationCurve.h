#pragma once
// A curve of keyframes evaluated by cubic Hermite interpolation between neighbouring keys, using
// the left key's out tangent and the right key's in tangent (slopes in value per unit time).
// Outside the keys the curve holds the first / last value. An infinite tangent on either side of
// a segment makes it a step that holds the left key's value until the right key.
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time (keys with equal times keep their given order).
  explicit AnimationCurve(std::vector<Keyframe> keys);
  AnimationCurve(std::initializer_list<Keyframe> keys)
      : AnimationCurve(std::vector<Keyframe>(keys)) {}

  // Straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Ease in and out (flat tangents) from (timeStart, valueStart) to (timeEnd, valueEnd).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd,
                                  float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // Value at time; 0 for an empty curve. Allocates nothing.
  float Evaluate(float time) const;

  // Inserts key in time order and returns its index, or -1 when a key at that time exists.
  int AddKey(const Keyframe& key);
  // Inserts a key with tangents smoothed from its neighbours; -1 when the time is taken.
  int AddKey(float time, float value);
  // Replaces the key at index (re-sorting it into place) and returns its new index; -1 when
  // index is out of range or another key already has that time.
  int MoveKey(int index, const Keyframe& key);
  // Removes the key at index; does nothing for an index out of range.
  void RemoveKey(int index);
  void ClearKeys() { keys_.clear(); }

  // Sets the key's in and out tangents to the same slope, taken from its neighbours. With
  // weight 0 it is the slope of the line through the previous and next keys; positive weights
  // (up to 1) lean towards the slope of the following segment, negative ones (down to -1)
  // towards the preceding one. The first and last keys take the slope of their only segment.
  void SmoothTangents(int index, float weight);

  int length() const { return static_cast<int>(keys_.size()); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  // Key by index; out of range throws std::out_of_range.
  const Keyframe& operator[](int index) const { return keys_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
