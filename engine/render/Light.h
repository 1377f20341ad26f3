#pragma once
// A light. The renderer's lit materials take the first enabled directional light (in the order
// lights were enabled): it shines along its object's forward axis with colour x intensity.
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light : public Component {
 public:
  ~Light() override;
  void OnEnable() override;
  void OnDisable() override;

  LightType type() const { return type_; }
  void SetType(LightType t) { type_ = t; }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
  // How dark the shadows of a directional light are, 0 (none, the default) to 1: lit surfaces
  // that something stands between and the light keep only the ambient share of that part.
  float shadowStrength() const { return shadowStrength_; }
  void SetShadowStrength(float s) { shadowStrength_ = s < 0 ? 0 : s > 1 ? 1 : s; }

  // Enabled lights in the order they were enabled.
  static const std::vector<Light*>& allLights();
  // The first enabled directional light, or null.
  static Light* mainDirectional();

 private:
  LightType type_ = LightType::Directional;
  Color color_ = Color::white;
  float intensity_ = 1.0f;
  float shadowStrength_ = 0.0f;
};

}  // namespace engine
