#pragma once
// Base of the gesture recognisers that OmrikInputManager feeds once a frame: the frame's touches
// on phones, the mouse elsewhere. Recognisers are plain objects with small state machines, not
// scene components; they live as long as the manager.
#include <span>

#include "engine/input/Touch.h"

namespace OmrikVault {

class OmrikInputGuestureBase {
 public:
  virtual ~OmrikInputGuestureBase() = default;

  // The frame's touches as the platform reports them (at most one while multi-touch is off).
  virtual void UpdateTouch(std::span<const engine::Touch> touches) = 0;
  virtual void UpdateMouse() = 0;

 protected:
  // Game time (scaled seconds since start-up) of this frame; 0 with no engine.
  static double GameTime();
  // Scaled duration of this frame; 0 with no engine.
  static float FrameTime();
};

}  // namespace OmrikVault
