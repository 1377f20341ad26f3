/*
 * Defines the scene-wide light and fog values and restores them on request. Each default is
 * written twice, in the initialiser and in Reset, so a change to one must be made in both.
 */
#include "engine/render/RenderSettings.h"

namespace engine {

Color RenderSettings::ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
bool RenderSettings::fog = false;
FogMode RenderSettings::fogMode = FogMode::ExponentialSquared;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
float RenderSettings::fogDensity = 0.01f;
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;

void RenderSettings::Reset() {
  ambientLight = Color(0.2f, 0.2f, 0.2f, 1.0f);
  fog = false;
  fogMode = FogMode::ExponentialSquared;
  fogColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
  fogDensity = 0.01f;
  fogStartDistance = 0.0f;
  fogEndDistance = 300.0f;
}

}  // namespace engine
