#pragma once
// A render target: a framebuffer on the card (a colour texture of its format and, when depth bits
// were asked for, a depth buffer of 16 or 24 bits) that cameras draw into instead of the screen, and that
// materials and raw images can show as a texture. One target can be active at a time; texture
// reads (Texture2D::ReadPixels) take their pixels from it, or from the screen when none is
// active. The active target is held by shared pointer, so releasing the last other reference to
// it cannot leave the slot dangling.
//
// Temporary targets come from a pool (GetTemporary / ReleaseTemporary): a target given back is
// handed out again to the next request of the same size, depth and format, so that a pass drawn
// every frame makes its target once.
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

// The colour texture's format: 8 bits a channel; packed 11-11-10 bit floating point RGB (no
// alpha: it reads 1); 16-bit floating point RGBA, which is also what DefaultHDR gives here.
enum class RenderTextureFormat { ARGB32 = 0, RGB111110Float = 1, ARGBHalf = 2, DefaultHDR = 3 };

class RenderTexture {
 public:
  // Sizes at or below zero are raised to 1.
  RenderTexture(int width, int height, int depth = 24, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                bool sRGB = false);
  static RenderTexturePtr Create(int width, int height, int depth = 24,
                                 RenderTextureFormat format = RenderTextureFormat::ARGB32) {
    return std::make_shared<RenderTexture>(width, height, depth, format);
  }

  // A target from the pool of temporary ones: one given back earlier with the same size, depth,
  // format and sRGB flag, else a new one. Give it back with ReleaseTemporary.
  static RenderTexturePtr GetTemporary(int width, int height, int depth = 0,
                                       RenderTextureFormat format = RenderTextureFormat::ARGB32, bool sRGB = false);
  // Back to the pool (null, or one not taken from it: nothing). The pool keeps a few given-back
  // targets; the oldest beyond that are freed.
  static void ReleaseTemporary(const RenderTexturePtr& texture);
  // Frees every target waiting in the pool (tests; a lost context).
  static void ClearTemporaryPool();
  static int temporaryPoolSize();


  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Depth bits: 0 (none), 16 or 24 (a request above 16 gets 24).
  int depth() const { return depth_; }
  RenderTextureFormat format() const { return format_; }
  // Recorded: the renderer works in display values, so it changes nothing stored.
  bool sRGB() const { return sRGB_; }
  bool isTemporary() const { return temporary_; }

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
  RenderTextureFormat format_;
  bool sRGB_;
  bool temporary_ = false;
  bool created_ = false;
  bool mirrorStale_ = false;
  bool mirrorUsed_ = false;
  FrameBuffer colour_;
  GpuName framebuffer_{GraphicsDevice::Kind::Framebuffer};
  GpuName colourTex_{GraphicsDevice::Kind::Texture};
  GpuName depthBuffer_{GraphicsDevice::Kind::Renderbuffer};
};

}  // namespace engine
