#pragma once
// The render pipeline's hooks and settings, as the world's renderer (GlRenderer) uses them.
//
// Before any camera draws (a screen camera in each frame, or one rendered into its target), the
// pipeline raises beginCameraRendering with the frame's render context and that camera. A handler
// may draw other cameras first, through RenderSingleCamera with the same context: a mirror draws
// its picture there. RenderSingleCamera raises beginCameraRendering for the camera it draws too,
// so a handler skips the cameras it draws itself (by their type); a chain deeper than a few
// cameras is refused with an error rather than recursing without end.
//
// invertCulling turns the faces the renderer leaves out round (for a view mirrored by its
// matrix, whose triangles' windings come out reversed on the screen). renderScale shrinks or grows
// what the pipeline draws for a camera (0.1 to 2); screen cameras draw at their full size here, and
// passes that size their own targets (mirrors) follow it.
//
// CameraRenderData is the pipeline's data on one camera: whether it draws the directional
// light's shadows, whether it asks for its depth or opaque picture as a texture (none is made
// here), and which renderer of the pipeline draws it (there is one: index 0).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class Camera;

// What one frame's rendering goes through; handed to the callbacks and back to
// RenderSingleCamera.
struct RenderContext {
  int depth = 0;  // cameras being drawn inside one another
};

class RenderPipeline {
 public:
  static Event<RenderContext&, Camera&>& beginCameraRendering();
  // Draws that camera now, into its target texture: its world (meshes, lines, particles) and,
  // outside a frame, its canvases. False when it could not draw (no target, no graphics, or a
  // chain of cameras too deep).
  static bool RenderSingleCamera(RenderContext& context, Camera& camera);

  static float renderScale();
  static void SetRenderScale(float scale);  // kept within 0.1 .. 2
  static bool invertCulling;

  // Back to the defaults (tests): no handlers, scale 1, culling as usual.
  static void Reset();
};

class CameraRenderData : public Component {
 public:
  bool renderShadows = true;
  bool requiresDepthTexture = false;
  bool requiresOpaqueTexture = false;
  int rendererIndex() const { return renderer_; }
  // Only renderer 0 exists; another index is refused with an error and 0 kept.
  void SetRenderer(int index);

 private:
  int renderer_ = 0;
};

// Level-of-detail settings: the most detailed level meshes may use (0 the finest) and the factor
// on the distances at which they switch. Kept for passes that change them; the renderer draws
// every mesh at its one level.
struct QualitySettings {
  static int maximumLODLevel;
  static float lodBias;
  static void Reset();
};

}  // namespace engine
