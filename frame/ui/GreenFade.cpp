/*
 * Writes the tint first and advances fade afterwards, so the starting colour is shown for one
 * frame.
 */
#include "frame/ui/GreenFade.h"

#include "engine/core/Engine.h"

namespace OmrikVault {

void GreenFade::Start() { meshRenderer = GetComponent<engine::MeshRenderer>(); }

void GreenFade::Update() {
  engine::MeshRenderer* renderer = meshRenderer.Get();
  if (!renderer) return;
  engine::Color c = fadeTyp == FadeType::Green
                        ? engine::Color(0.5f, 0.5f + fade, 0.5f, 0.5f)
                        : engine::Color(0.5f + fade, 0.5f - 0.25f * fade, 0.5f - 0.25f * fade, 0.5f);
  renderer->material().SetColor("_TintColor", c);
  // Tested before the step, so fade ends slightly above the limit: at 60 frames per second it
  // stops near 0.367.
  if (fade < 0.35f) {
    engine::Engine* e = engine::Engine::Current();
    fade += 2.0f * (e ? e->time().deltaTime : 0.0f);
  }
}

}  // namespace OmrikVault
