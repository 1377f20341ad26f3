#pragma once
// The primary pointer as the games read it each frame: the first touch when there is one, else
// the left mouse button.
#include "engine/input/Input.h"

namespace OmrikVault {

inline bool PrimaryPointerWentDown() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
  return engine::Input::GetMouseButtonDown(0);
}

inline bool PrimaryPointerWentUp() {
  if (engine::Input::touchCount() > 0) {
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    return phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled;
  }
  return engine::Input::GetMouseButtonUp(0);
}

inline bool PrimaryPointerHeld() {
  if (engine::Input::touchCount() > 0) return !PrimaryPointerWentUp();
  return engine::Input::GetMouseButton(0);
}

inline engine::Vector2 PrimaryPointerPosition() {
  if (engine::Input::touchCount() > 0) return engine::Input::GetTouch(0).position;
  const engine::Vector3 m = engine::Input::mousePosition();
  return engine::Vector2(m.x, m.y);
}

}  // namespace OmrikVault
