#pragma once
// Draws the object's mesh with its material; effects reach the material's properties through it.
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

}  // namespace engine
