#pragma once
// A tint flash on a mesh: each frame the material colour "_TintColor" of the mesh renderer is
// set from `fade`, which then grows by twice the frame time until it passes 0.35, so the tint
// settles after about 0.18 s.
//   Green: (0.5, 0.5 + fade, 0.5, 0.5)
//   Red:   (0.5 + fade, 0.5 - 0.25 fade, 0.5 - 0.25 fade, 0.5)
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace OmrikVault {

class GreenFade : public engine::Component {
 public:
  enum class FadeType { Green = 0, Red = 1 };

  FadeType fadeTyp = FadeType::Green;
  engine::Handle<engine::MeshRenderer> meshRenderer;  // taken at start
  float fade = 0;

  void Start() override;
  void Update() override;
};

}  // namespace OmrikVault
