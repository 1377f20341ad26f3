#include "engine/render/RenderTexture.h"

#include <algorithm>

namespace engine {

namespace {
RenderTexturePtr& ActiveSlot() {
  static RenderTexturePtr active;
  return active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(std::max(0, depth)) {}

bool RenderTexture::Create() {
  if (!IsCreated()) {
    colour_.Resize(width_, height_);
    colour_.Clear(Color32(0, 0, 0, 0));
  }
  return true;
}

void RenderTexture::Release() { colour_.Release(); }

FrameBuffer& RenderTexture::colourBuffer() {
  Create();
  return colour_;
}

RenderTexturePtr RenderTexture::active() { return ActiveSlot(); }

void RenderTexture::SetActive(RenderTexturePtr target) { ActiveSlot() = std::move(target); }

}  // namespace engine
