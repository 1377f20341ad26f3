#pragma once
// One pointer sample fed to the event system: which pointer, where (screen pixels, origin at the
// bottom-left) and what it did. The input layer turns each frame's touches and mouse into these;
// tests and scripts inject them directly.
#include "engine/math/Vector2.h"

namespace engine {

enum class PointerPhase {
  Began = 0,       // pressed
  Moved = 1,       // pressed and moving
  Stationary = 2,  // pressed, not moving
  Ended = 3,       // released
  Canceled = 4,    // lost (the platform took the touch): no click
  Hover = 5,       // the mouse moving with no button down
};

struct PointerInput {
  int pointerId = 0;  // touches from 0 up; -1 the mouse
  Vector2 position;
  PointerPhase phase = PointerPhase::Began;
  Vector2 scrollDelta;
};

}  // namespace engine
