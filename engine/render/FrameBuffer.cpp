/*
 * Sizes, frees and fills the pixel array; width, height and storage change together, since the
 * bounds checks rely on them.
 */
#include "engine/render/FrameBuffer.h"

#include <algorithm>

namespace engine {

void FrameBuffer::Resize(int width, int height) {
  if (width <= 0 || height <= 0) width = height = 0;
  width_ = width;
  height_ = height;
  // resize() within the capacity reuses the storage.
  pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
}

void FrameBuffer::Release() {
  width_ = height_ = 0;
  // Swapping drops the capacity, which clear() would keep.
  std::vector<Color32>().swap(pixels_);
}

void FrameBuffer::Clear(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

}  // namespace engine
