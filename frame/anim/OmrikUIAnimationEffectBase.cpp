/*
 * Looks up the current engine on each call and answers 0 without one, so that effects adding up
 * frame time stand still.
 */
#include "frame/anim/OmrikUIAnimationEffectBase.h"

#include "engine/core/Engine.h"

namespace OmrikVault {

float OmrikUIAnimationEffectBase::DeltaTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

float OmrikUIAnimationEffectBase::TimeSinceStart() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<float>(e->time().time) : 0.0f;
}

}  // namespace OmrikVault
