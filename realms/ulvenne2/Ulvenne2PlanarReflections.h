#pragma once
// Ulvenne2's water mirror (the design in realms/world/PlanarReflections.h), its picture kept in
// packed 11-11-10 bit floating point.
#include "engine/render/RenderTexture.h"
#include "realms/world/PlanarReflections.h"

namespace OmrikVault {

class Ulvenne2PlanarReflections : public PlanarReflections<Ulvenne2PlanarReflections> {
 public:
  static constexpr engine::RenderTextureFormat kColourFormat = engine::RenderTextureFormat::RGB111110Float;
};

}  // namespace OmrikVault
