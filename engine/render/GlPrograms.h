#pragma once
// The renderer's shader programs: the interface's (pixel positions; colour alone, colour x one
// texture, colour x a repeating part of it, or colour x texture x a mask's alpha) and the world's (meshes, lines and particles:
// colour x vertex colour x texture, optionally lit by one directional light and the ambient
// colour, optionally with fog), one world program per lighting and fog mode. Every world program also
// cuts at a world clip plane (what lies below a mirror) and lets water mix in a mirror texture
// at its screen position.
#include <cstdint>

namespace engine {

struct UiProgram {
  std::uint32_t program = 0;
  int targetSize = -1;
  int texture = -1;
  int mask = -1;  // texture unit 1
};

struct WorldProgram {
  std::uint32_t program = 0;
  int viewProjection = -1, cameraPosition = -1;
  int colour = -1, texture = -1;
  int lightDirection = -1, lightColour = -1, ambient = -1;
  int fogColour = -1, fogStart = -1, fogEnd = -1, fogDensity = -1;
  // Water: a world clip plane, the reflection texture sampled at the fragment's screen position.
  int clipPlane = -1, reflection = -1, reflect = -1, viewport = -1;
  // The main texture's scale and offset.
  int mainTexST = -1;
  // Lit programs: the directional light's shadow map and the matrix into it.
  int lightViewProjection = -1, shadowMap = -1, shadowStrength = -1;
};

// Depth alone, from the directional light, of instanced meshes: the shadow map.
struct ShadowProgram {
  std::uint32_t program = 0;
  int lightViewProjection = -1;
};

// One per UiShading, in its order.
constexpr int kUiShadings = 4;

// Compiled once per context; false (with an error line) when the driver refuses them.
bool BuildUiPrograms(UiProgram (&ui)[kUiShadings]);
// A world program for that lighting and fog mode (0 none, 1 linear, 2 exponential, 3 squared
// exponential), made when first needed.
bool BuildWorldProgram(WorldProgram& world, bool lit, int fogMode);
bool BuildShadowProgram(ShadowProgram& shadow);

}  // namespace engine
