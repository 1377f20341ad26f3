#pragma once
// Turns a window's device events into input-system changes: the left mouse button is finger 0
// (so every gesture, and the event system, work with a mouse; the input system's simulated
// mouse follows it), the right and middle buttons are mouse buttons 1 and 2, the mouse moving
// with no button down is a mouse move, the wheel is scroll, touch-screen fingers are fingers
// from 1 up, and keys are the key codes the app knows. Positions are converted from the
// window's points (origin top left) to screen pixels (origin bottom left).
union SDL_Event;

namespace engine {

class InputSystem;

struct WindowGeometry {
  float pixelsPerPointX = 1, pixelsPerPointY = 1;
  int pixelWidth = 0, pixelHeight = 0;
};

class WindowInput {
 public:
  // Posts what the event means for input; false when it is not an input event.
  static bool Translate(const SDL_Event& event, const WindowGeometry& geometry, InputSystem& input);
};

}  // namespace engine
