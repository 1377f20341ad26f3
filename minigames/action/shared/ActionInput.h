#pragma once
// What the action games read of the frame and the pointer: the frame's scaled time, the engine
// time, and the press (a touch, or the primary mouse button) with its screen position.
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"

namespace OmrikVault::action {

inline float FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

inline float Now() {
  engine::Engine* e = engine::Engine::Current();
  return e ? static_cast<float>(e->time().time) : 0.0f;
}

// A finger is on the screen or the primary mouse button is down.
inline bool PointerHeld() { return engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0); }

// The first finger's screen position, else the mouse's.
inline engine::Vector2 PointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  const engine::Vector3 m = engine::Input::mousePosition();
  return {m.x, m.y};
}

}  // namespace OmrikVault::action
