#pragma once
// The renderer: interface canvases, world sprites, meshes, lines and particles drawn with
// OpenGL 3.3 into the screen's framebuffer or a camera's render texture.
//
//  - The screen: black, then every enabled camera without a target texture in depth order,
//    then the overlay canvases (and camera canvases without a camera), in sorting order.
//  - A camera: cleared by its clear flags inside its viewport, then its opaque meshes (depth
//    tested and written), its transparent meshes, lines and particles far to near (blended,
//    depth tested, not written), then its screen-space-camera and world-space canvases and
//    sprite renderers by sorting order and from far to near, over the 3D picture.
//  - Canvases in sorting order, then hierarchy order (scenes in load order, the persistent
//    objects last); within a canvas parent before children, later siblings on top. A nested
//    canvas that overrides sorting draws at its own order. Colours carry the alpha of the
//    enclosing canvas groups and blend over what is below ("over", straight alpha); textures
//    are sampled at the nearest pixel. Rect masks clip what is under them.
//
// The interface of a whole frame is one vertex buffer, uploaded once, drawn by commands merged
// by texture and clip rectangle. Working storage is kept between frames: once warmed up, a frame
// allocates nothing.
#include <cstdint>

#include "engine/render/FrameBuffer.h"

namespace engine {

class Camera;
struct RenderContext;

struct RenderStats {
  int drawCalls = 0;
  int uiVertices = 0;
  int meshes = 0;
  int triangles = 0;
};

class GlRenderer {
 public:
  // Draws the screen (Screen::width() x Screen::height()) into the screen's framebuffer;
  // false when there is no GL context.
  static bool DrawScreen();
  // The same for a window about to present it: Unchanged, without drawing, when the frame would
  // draw what the last frame drawn for presenting drew (no camera draws a world, and the
  // interface, its pictures and the cameras' clears are as they were), so the window keeps what
  // it shows.
  enum class ScreenDraw { Failed, Drawn, Unchanged };
  static ScreenDraw DrawScreenFor(bool presenting);
  // The next frame for presenting is drawn whatever it shows (the window was uncovered).
  static void ForgetPresented();
  // Copies the screen's framebuffer as last drawn into `out` (row 0 at the bottom).
  static bool ReadScreen(FrameBuffer& out);
  // Draws one camera into its target texture; false without a context or a target.
  static bool RenderCamera(const Camera& camera);
  // RenderPipeline::RenderSingleCamera: inside a frame's draw (from a camera callback), the
  // camera's world into its target with the frame's gathered items; outside one, RenderCamera.
  static bool RenderSingleCamera(RenderContext& context, Camera& camera);
  // Copies the screen's framebuffer onto the window's, scaled to its drawable size. Nothing to
  // copy when the screen was drawn straight into the window.
  static bool Present(int drawableWidth, int drawableHeight);
  // The window's framebuffer (the context's default one) of that size, or none (0 x 0). While
  // the screen is that size it is drawn straight into the window's back buffer: no picture of
  // its own to fill and copy each frame. That buffer is lost when the window swaps, so the window
  // marks the screen out of date then (ScreenRenderer::Invalidate).
  static void SetWindowTarget(int width, int height);
  // Waits until the card finished everything drawn so far (benchmarks).
  static void Finish();
  static const RenderStats& lastStats();
};

}  // namespace engine
