#pragma once
// Ulvenne's water mirror (the design in realms/world/PlanarReflections.h), its picture kept in
// packed 11-11-10 bit floating point.
#include "engine/render/RenderTexture.h"
#include "realms/world/PlanarReflections.h"

namespace OmrikVault {

class UlvennePlanarReflections : public PlanarReflections<UlvennePlanarReflections> {
 public:
  static constexpr engine::RenderTextureFormat kColourFormat = engine::RenderTextureFormat::RGB111110Float;
};

}  // namespace OmrikVault
