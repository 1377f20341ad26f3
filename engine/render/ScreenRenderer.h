#pragma once
// The picture on the screen, drawn only when something needs it (a screenshot, a texture read
// from the screen, a window presenting a frame), never on a headless frame by itself. The first
// use hooks the running engine's render phase, which from then on only marks the picture out of
// date each frame; it is drawn again when it is out of date or the screen size changed. Within
// one frame, after a read, code that changes the interface and reads again calls Invalidate()
// first.
//
// Without a GL context nothing is drawn: available() is false, Frame() is an opaque black
// picture of the screen's size, and GraphicsDevice::failure() says why.
#include <cstdint>

#include "engine/render/FrameBuffer.h"
#include "engine/render/GlRenderer.h"

namespace engine {

class ScreenRenderer {
 public:
  // The screen as it looks now: Screen::width() x Screen::height(), row 0 at the bottom.
  static const FrameBuffer& Frame();
  // Makes sure the screen's framebuffer holds the current picture, without reading it back
  // (the window presents it from there). False when nothing can draw.
  static bool Draw();
  // For a window about to present: draws unless the picture would be the one it presented
  // last (GlRenderer::DrawScreenFor), in which case nothing is drawn and the window keeps it.
  static GlRenderer::ScreenDraw DrawForPresenting();
  // Whether the screen can be drawn (making the headless context when needed).
  static bool available();
  // The next read draws again.
  static void Invalidate();
  // How many times the screen was drawn (tests, benchmarks).
  static std::uint64_t renderCount();
  // Frees the picture's memory copy.
  static void Release();
};

}  // namespace engine
