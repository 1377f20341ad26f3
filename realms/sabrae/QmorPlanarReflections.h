#pragma once
// Sabrae's water mirror (the design in realms/world/PlanarReflections.h), its picture kept in
// the default HDR format.
#include "engine/render/RenderTexture.h"
#include "realms/world/PlanarReflections.h"

namespace OmrikVault {

class QmorPlanarReflections : public PlanarReflections<QmorPlanarReflections> {
 public:
  static constexpr engine::RenderTextureFormat kColourFormat = engine::RenderTextureFormat::DefaultHDR;
};

}  // namespace OmrikVault
