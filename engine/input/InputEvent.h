#pragma once
// One device change (a finger, the mouse or a key), stamped with the frame whose input phase
// applies it. Device back ends and the injector of headless runs both speak in these.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

enum class InputEventKind : std::uint8_t {
  FingerDown,    // code: finger id; position; tapCount (0: counted by the input system)
  FingerMove,    // code: finger id; position
  FingerUp,      // code: finger id; lifts where the finger last was
  FingerCancel,  // code: finger id; the platform took the touch away (a system gesture, a call)
  MouseMove,     // position
  MouseDown,     // code: button 0..2
  MouseUp,       // code: button 0..2
  MouseScroll,   // position: scroll amount, added up over the frame
  KeyDown,       // code: KeyCode
  KeyUp,         // code: KeyCode
  Text,          // code: one typed character (a Unicode code point), as the keyboard layout made it
};

struct InputEvent {
  InputEventKind kind = InputEventKind::MouseMove;
  std::int64_t frame = 0;  // the engine frame (Time::frameCount) whose input phase applies it
  int code = 0;
  Vector2 position;
  int tapCount = 0;
};

}  // namespace engine
