#pragma once
// A colour gradient over 0..1: colour keys and alpha keys, each list interpolated on its own
// (linearly between neighbouring keys, holding the first and last key's value outside them),
// so that a fade changes the alpha keys and leaves the colours as they were. Without keys the
// colour is white and the alpha 1.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color = Color::white;  // its alpha is not used
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
  }
  // Keys are kept sorted by time.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  // The colour at time (clamped to 0..1) with the alpha of the alpha keys. Allocates nothing.
  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
