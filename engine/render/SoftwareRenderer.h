#pragma once
// The software 2D renderer. It draws interface canvases, and for cameras their world sprites,
// into frame buffers:
//
//  - canvases in sorting order, then hierarchy order (scenes in load order, the persistent
//    objects last); within a canvas parent before children, later siblings on top. A nested
//    canvas that overrides sorting draws at its own order;
//  - images as their rectangle in their colour times the sprite's pixels (nearest sample), with
//    the simple, sliced, tiled and filled kinds; raw images likewise from their texture and uv
//    rectangle; a sprite or texture without pixels counts as white;
//  - texts and rich-text labels as their glyph runs (engine/text/GlyphRun.h): coverage from the
//    glyph atlas rasterised at the target's resolution, sampled bilinearly, in the text's colour
//    (times the colour of rich-text colour tags);
//  - colours carry the alpha of the enclosing canvas groups and blend over what is below.
//
// Nothing is clipped but to the target. Overlay canvases (and camera canvases without a camera)
// cover the screen and are scaled onto targets of another size; camera and world canvases and
// sprite renderers go through their camera's projection, by sorting order and then from far to
// near. Drawing reuses its working storage: once warmed up, a draw allocates nothing.
#include "engine/render/FrameBuffer.h"

namespace engine {

class Camera;

class SoftwareRenderer {
 public:
  // What the screen shows, into `out` sized to the screen: black, then every enabled camera
  // without a target texture in depth order, then the overlay canvases.
  static void RenderScreen(FrameBuffer& out);
  // One camera into `out` (its target's buffer): cleared by its clear flags, then what it sees.
  static void RenderCamera(const Camera& camera, FrameBuffer& out);
  // Only the overlay canvases, scaled from the screen onto `out`, over what it holds.
  static void RenderOverlays(FrameBuffer& out);
};

}  // namespace engine
