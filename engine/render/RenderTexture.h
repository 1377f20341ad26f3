#pragma once
// A render target: a colour buffer that cameras draw into instead of the screen, with the depth
// bits it was asked for (recorded; the 2D renderer draws in order and needs no depth). One target
// can be active at a time; texture reads (Texture2D::ReadPixels) take their pixels from it, or from
// the screen when none is active. The active target is held by shared pointer, so releasing the
// last other reference to it cannot leave the slot dangling.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/FrameBuffer.h"

namespace engine {

class RenderTexture;
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

class RenderTexture {
 public:
  // Sizes at or below zero are raised to 1.
  RenderTexture(int width, int height, int depth = 24);
  static RenderTexturePtr Create(int width, int height, int depth = 24) {
    return std::make_shared<RenderTexture>(width, height, depth);
  }

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int width() const { return width_; }
  int height() const { return height_; }
  int depth() const { return depth_; }

  // The colour buffer is made on first use (Create() or a draw) and freed by Release().
  bool Create();
  void Release();
  bool IsCreated() const { return !colour_.empty(); }

  // The colour buffer, created when needed.
  FrameBuffer& colourBuffer();
  const FrameBuffer& colourBuffer() const { return colour_; }

  static RenderTexturePtr active();
  // Null makes the screen the read source again.
  static void SetActive(RenderTexturePtr target);

 private:
  std::string name_;
  int width_;
  int height_;
  int depth_;
  FrameBuffer colour_;
};

}  // namespace engine
