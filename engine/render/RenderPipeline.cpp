/*
 * Holds the pipeline's global settings and its camera event, and passes single-camera drawing on
 * to GlRenderer.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"

namespace engine {

namespace {
float& Scale() {
  static float scale = 1.0f;
  return scale;
}
}  // namespace

bool RenderPipeline::invertCulling = false;
int QualitySettings::maximumLODLevel = 0;
float QualitySettings::lodBias = 1.0f;

Event<RenderContext&, Camera&>& RenderPipeline::beginCameraRendering() {
  static Event<RenderContext&, Camera&> event;
  return event;
}

bool RenderPipeline::RenderSingleCamera(RenderContext& context, Camera& camera) {
  return GlRenderer::RenderSingleCamera(context, camera);
}

float RenderPipeline::renderScale() { return Scale(); }

void RenderPipeline::SetRenderScale(float scale) {
  // Only NaN differs from itself, and std::clamp would let it through, so it becomes 1. A scale of
  // 5 ends as 2, and 0 as 0.1.
  Scale() = std::clamp(scale == scale ? scale : 1.0f, 0.1f, 2.0f);
}

// QualitySettings is not touched here; it has a Reset of its own.
void RenderPipeline::Reset() {
  beginCameraRendering().Clear();
  Scale() = 1.0f;
  invertCulling = false;
}

void CameraRenderData::SetRenderer(int index) {
  if (index != 0) {
    Log::Error("CameraRenderData: renderer " + std::to_string(index) + " does not exist; renderer 0 is kept");
    return;
  }
  renderer_ = index;
}

void QualitySettings::Reset() {
  maximumLODLevel = 0;
  lodBias = 1.0f;
}

}  // namespace engine
