#pragma once
// The frame's times as the realm code reads them: zero without a running engine.
#include "engine/core/Engine.h"

namespace OmrikVault {

inline float FrameDeltaTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

// Unscaled seconds since start.
inline double RealTimeSinceStartup() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().unscaledTime : 0.0;
}

}  // namespace OmrikVault
