/*
 * Each late update refreshes the enabled cameras that have no parent camera, makes the best one
 * active, and writes the blended result to this object's transform and lens. When no camera
 * qualifies, the view stays where it was.
 */
#include "engine/vcam/CameraBrain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/vcam/StateDrivenCamera.h"
#include "engine/vcam/VirtualCamera.h"

namespace engine {

CameraBrain* CameraBrain::main() {
  Camera* cam = Camera::main();
  return cam ? cam->GetComponent<CameraBrain>() : nullptr;
}

CameraBlendDefinition CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const {
  const std::string& a = from ? from->gameObject().name() : std::string();
  const std::string& b = to ? to->gameObject().name() : std::string();
  // The first match in list order wins, so an entry with "*" hides more specific ones after it.
  for (const CustomBlend& c : customBlends)
    if ((c.from == a || c.from == "*") && (c.to == b || c.to == "*")) return c.blend;
  return defaultBlend;
}

void CameraBrain::LateUpdate() {
  Engine* engine = Engine::Current();
  const float dt = engine ? engine->time().deltaTime : 0;
  // A copy: updating a camera may enable or disable others.
  std::vector<VirtualCamera*> live = VirtualCamera::allLive();
  VirtualCamera* best = nullptr;
  for (VirtualCamera* cam : live) {
    if (cam->IsDestroyed() || !cam->isActiveAndEnabled() || cam->parentCamera()) continue;
    cam->UpdateCameraState(dt);
    if (!best || cam->priority > best->priority || (cam->priority == best->priority && cam->liveOrder() > best->liveOrder()))
      best = cam;
  }
  if (!best) return;
  if (best != active_.Get()) {
    // Starting from output_ rather than the old camera's state keeps the view continuous when the
    // pick changes in mid-blend. The very first pick has no output to start from, so it cuts.
    if (hasOutput_) blend_.Begin(output_, BlendBetween(active_.Get(), best));
    active_ = best;
  }
  output_ = blend_.Advance(best->state(), dt);
  hasOutput_ = true;
  transform().SetPosition(output_.position);
  transform().SetRotation(output_.rotation);
  if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(output_.fieldOfView);
}

}  // namespace engine
