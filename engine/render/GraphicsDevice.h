#pragma once
// The one OpenGL 3.3 core context everything draws with. Headless it is made on Mesa's
// surfaceless EGL platform the first time something needs it (a screenshot, a pixel read, a
// camera rendering into a texture), so a headless run that never reads pixels never makes one.
// A window makes its own context current and hands it over with UseCurrentContext().
//
// When no context can be made, the reason is logged once as one line and every later request
// fails with that same line (failure()); callers go on without drawing.
//
// GL objects freed while no context is current (a texture dropped between frames) are queued
// and deleted at the next Ensure().
#include <cstdint>
#include <string>

namespace engine {

class GraphicsDevice {
 public:
  // True when a context is current on this thread, making the headless one when needed.
  static bool Ensure();
  // Whether a context was made or handed over, without trying to make one.
  static bool ready();
  // The one line that says why nothing can be drawn; empty while drawing works.
  static const std::string& failure();
  // Counts contexts: GL names kept from an earlier context are not valid in a later one.
  static std::uint32_t generation();

  // The window's context is current: use it instead of a headless one.
  static void UseCurrentContext(std::string description);
  // Forgets the current context (the window closes, or a test wants a fresh start).
  static void Shutdown();
  // Refuses every later Ensure() with `reason` (tests of the no-drawing path; <prefix>NO_GL=1
  // does the same for a whole run).
  static void Disable(std::string reason);
  // What renders (for the log and the benchmarks): "llvmpipe (LLVM ...)".
  static const std::string& rendererName();

  // Deletes a texture, framebuffer, renderbuffer, buffer or vertex array name of `generation`
  // now when its context is current, later otherwise; names of an older context are dropped.
  enum class Kind : std::uint8_t { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray };
  static void Delete(Kind kind, std::uint32_t name, std::uint32_t generation);
};

}  // namespace engine
