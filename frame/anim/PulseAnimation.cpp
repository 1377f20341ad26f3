/*
 * Each frame sets the scale from the app clock: at 2.5 s, with sizes 1 and 2, PingPong gives 0.5
 * and the scale is 1.5.
 */
#include "frame/anim/PulseAnimation.h"

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"

namespace OmrikVault {

void PulseAnimation::Update() {
  engine::GameObject* target = TransformToScale.Get();
  engine::Engine* e = engine::Engine::Current();
  if (!target || !e) return;
  const float s = MinScale + (MaxScale - MinScale) * engine::Mathf::PingPong(static_cast<float>(e->time().time), 1.0f);
  target->transform().SetLocalScale(engine::Vector3(s, s, s));
}

}  // namespace OmrikVault
