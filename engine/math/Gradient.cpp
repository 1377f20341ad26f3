#include "engine/math/Gradient.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

namespace {

// Linear interpolation over keys sorted by time; `value` reads a key's value.
template <class Key, class Value, class Read>
Value Interpolate(const std::vector<Key>& keys, float time, Value none, Read value) {
  if (keys.empty()) return none;
  if (time <= keys.front().time) return value(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float u = span > 0 ? (time - keys[i - 1].time) / span : 1.0f;
      return value(keys[i - 1]) + (value(keys[i]) - value(keys[i - 1])) * u;
    }
  }
  return value(keys.back());
}

}  // namespace

Color Gradient::Evaluate(float time) const {
  time = Mathf::Clamp01(time);
  const Color white = Color::white;
  Color colour = Interpolate(colorKeys_, time, white, [](const GradientColorKey& k) { return k.color; });
  colour.a = Interpolate(alphaKeys_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
  return colour;
}

}  // namespace engine
