#pragma once
// A render target: a framebuffer on the card (an RGBA8 colour texture and, when depth bits were
// asked for, a 24-bit depth buffer) that cameras draw into instead of the screen, and that
// materials and raw images can show as a texture. One target can be active at a time; texture
// reads (Texture2D::ReadPixels) take their pixels from it, or from the screen when none is
// active. The active target is held by shared pointer, so releasing the last other reference to
// it cannot leave the slot dangling.
//
// colourBuffer() is a copy of the card's pixels in memory (row 0 at the bottom). A target whose
// copy was never asked for is never read back; once it was, every draw into it refreshes the
// copy, so a reference to it stays current.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/FrameBuffer.h"
#include "engine/render/GpuName.h"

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

  // The target is made on first use (Create() or a draw), cleared to transparent black, and
  // freed by Release().
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // The pixels as last drawn, created when needed.
  FrameBuffer& colourBuffer();
  const FrameBuffer& colourBuffer() const { return const_cast<RenderTexture*>(this)->colourBuffer(); }

  static RenderTexturePtr active();
  // Null makes the screen the read source again.
  static void SetActive(RenderTexturePtr target);

  // --- the renderer's side ---
  // Binds the framebuffer for drawing, making it when needed; false without a GL context.
  bool BindForDrawing();
  // The colour texture's GL name (0 when not made).
  std::uint32_t colourTexture() const { return colourTex_.get(); }
  // Called after drawing into it: the memory copy is refreshed when in use.
  void MarkDrawn();

 private:
  bool MakeTarget();

  std::string name_;
  int width_;
  int height_;
  int depth_;
  bool created_ = false;
  bool mirrorStale_ = false;
  bool mirrorUsed_ = false;
  FrameBuffer colour_;
  GpuName framebuffer_{GraphicsDevice::Kind::Framebuffer};
  GpuName colourTex_{GraphicsDevice::Kind::Texture};
  GpuName depthBuffer_{GraphicsDevice::Kind::Renderbuffer};
};

}  // namespace engine
