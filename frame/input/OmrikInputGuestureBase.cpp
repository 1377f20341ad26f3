/*
 * Reads the current engine's clock afresh on each call, so recognisers also run without an engine,
 * seeing zero times.
 */
#include "frame/input/OmrikInputGuestureBase.h"

#include "engine/core/Engine.h"

namespace OmrikVault {

double OmrikInputGuestureBase::GameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().time : 0.0;
}

float OmrikInputGuestureBase::FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

}  // namespace OmrikVault
