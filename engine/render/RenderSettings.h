#pragma once
// Scene-wide lighting and fog for lit materials: the ambient colour added to every lit surface,
// and fog that blends surfaces towards the fog colour by their distance from the camera.
#include "engine/math/Color.h"

namespace engine {

enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

struct RenderSettings {
  static Color ambientLight;  // default dark grey (0.2, 0.2, 0.2)
  static bool fog;            // off by default
  static FogMode fogMode;
  static Color fogColor;
  static float fogDensity;  // exponential modes
  static float fogStartDistance;
  static float fogEndDistance;
  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace engine
