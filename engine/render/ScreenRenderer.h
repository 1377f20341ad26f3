#pragma once
// The picture on the screen, drawn only when something reads it (a screenshot, a texture read
// from the screen), never on a headless frame by itself. The first read hooks the running
// engine's render phase, which from then on only marks the picture out of date each frame; a
// read redraws it when it is out of date or the screen size changed. Within one frame, after a
// read, code that changes the interface and reads again calls Invalidate() first.
#include <cstdint>

#include "engine/render/FrameBuffer.h"

namespace engine {

class ScreenRenderer {
 public:
  // The screen as it looks now: Screen::width() x Screen::height(), row 0 at the bottom.
  static const FrameBuffer& Frame();
  // The next read draws again.
  static void Invalidate();
  // How many times the screen was drawn (tests, benchmarks).
  static std::uint64_t renderCount();
  // Frees the picture's storage.
  static void Release();
};

}  // namespace engine
