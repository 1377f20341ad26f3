#pragma once
// The renderer's two shader programs: the interface's (pixel positions, one texture, tiling)
// and the world's (meshes, lines and particles: colour x vertex colour x texture, optionally lit
// by one directional light and the ambient colour, with fog; water mixes in a mirror texture at
// its screen position, and a world clip plane cuts away what lies below a mirror).
#include <cstdint>

namespace engine {

struct UiProgram {
  std::uint32_t program = 0;
  int targetSize = -1;
  int texture = -1;
};

struct WorldProgram {
  std::uint32_t program = 0;
  int model = -1, normalMatrix = -1, viewProjection = -1, cameraPosition = -1;
  int colour = -1, texture = -1, lit = -1;
  int lightDirection = -1, lightColour = -1, ambient = -1;
  int fogMode = -1, fogColour = -1, fogStart = -1, fogEnd = -1, fogDensity = -1;
  // Water: a world clip plane, the reflection texture sampled at the fragment's screen position.
  int clipPlane = -1, reflection = -1, reflect = -1, viewport = -1;
};

// Compiled once per context; false (with an error line) when the driver refuses them.
bool BuildPrograms(UiProgram& ui, WorldProgram& world);

}  // namespace engine
