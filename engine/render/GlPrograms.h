#pragma once
// The renderer's shader programs: the interface's (pixel positions; colour alone, colour x one
// texture, colour x a repeating part of it, or colour x texture x a mask's alpha) and the world's (meshes, lines and particles:
// colour x vertex colour x texture (its scale and offset applied), optionally lit by one
// directional light and the ambient colour, optionally shadowed by the light's shadow map,
// optionally with fog, and for water a mirror texture mixed in at its screen position), one world
// program per variant of these.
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
  // Water: the reflection texture sampled at the fragment's screen position.
  int reflection = -1, reflect = -1, viewport = -1;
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
// A world program's variant: its fog mode (0 none, 1 linear, 2 exponential, 3 squared
// exponential) in the low two bits, with these flags. Shadows need light.
constexpr int kWorldFogMask = 3;
constexpr int kWorldLit = 4;
constexpr int kWorldShadowed = 8;
constexpr int kWorldTextured = 16;
constexpr int kWorldReflecting = 32;
constexpr int kWorldPrograms = 64;
// Made when first needed.
bool BuildWorldProgram(WorldProgram& world, int variant);
bool BuildShadowProgram(ShadowProgram& shadow);

}  // namespace engine
