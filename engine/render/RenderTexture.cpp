/*
 * Manages a drawing target that exists twice, as a GL framebuffer and as a copy of its pixels in
 * memory. Drawing goes through BindForDrawing and is followed by MarkDrawn, which marks the memory
 * copy stale; colourBuffer then reads the pixels back when they are wanted. Release drops both
 * sides, and the next use creates them again. Temporary targets are recycled through a small pool
 * shared by all callers.
 */
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"

namespace engine {

namespace {
RenderTexturePtr& ActiveSlot() {
  static RenderTexturePtr active;
  return active;
}

// Given-back temporary targets, oldest first.
std::deque<RenderTexturePtr>& Pool() {
  static std::deque<RenderTexturePtr> pool;
  return pool;
}
constexpr std::size_t kPoolKeeps = 8;

// Depth is rounded to what can be made: 1 to 16 bits become 16 and anything above becomes 24, so
// requests for 20 and 24 can share a pooled target.
int DepthBits(int asked) { return asked <= 0 ? 0 : asked <= 16 ? 16 : 24; }
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, bool sRGB)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(DepthBits(depth)), format_(format), sRGB_(sRGB) {}

RenderTexturePtr RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format, bool sRGB) {
  auto& pool = Pool();
  // These are the constructor's own adjustments, needed for the comparison below: a request for 0
  // x 0 must find a pooled 1 x 1 target.
  const int w = std::max(1, width), h = std::max(1, height), d = DepthBits(depth);
  for (auto it = pool.begin(); it != pool.end(); ++it) {
    const RenderTexture& t = **it;
    if (t.width_ == w && t.height_ == h && t.depth_ == d && t.format_ == format && t.sRGB_ == sRGB) {
      // The target leaves the pool, so no one else can be given it meanwhile. Its earlier picture
      // is not cleared here.
      RenderTexturePtr found = *it;
      pool.erase(it);
      return found;
    }
  }
  auto made = std::make_shared<RenderTexture>(w, h, d, format, sRGB);
  made->temporary_ = true;
  return made;
}

void RenderTexture::ReleaseTemporary(const RenderTexturePtr& texture) {
  if (!texture || !texture->temporary_) return;
  auto& pool = Pool();
  // A target given back twice must be pooled once, or two later callers would receive the same
  // one.
  if (std::find(pool.begin(), pool.end(), texture) != pool.end()) return;
  pool.push_back(texture);
  // The ninth target pushes out the oldest. Release frees its storage even if someone still holds
  // a pointer to it.
  while (pool.size() > kPoolKeeps) {
    pool.front()->Release();
    pool.pop_front();
  }
}

void RenderTexture::ClearTemporaryPool() {
  for (const RenderTexturePtr& t : Pool()) t->Release();
  Pool().clear();
}

int RenderTexture::temporaryPoolSize() { return static_cast<int>(Pool().size()); }

namespace {
// GL's internal format, and the format and type of the (empty) upload, for a colour format. The
// renderer draws and blends in display values throughout, so the sRGB flag changes no storage:
// what is drawn into a target reads back as it was drawn.
struct GlColourFormat {
  GLint internal;
  GLenum format, type;
};
GlColourFormat ColourFormatOf(RenderTextureFormat f) {
  switch (f) {
    case RenderTextureFormat::RGB111110Float: return {GL_R11F_G11F_B10F, GL_RGB, GL_FLOAT};
    case RenderTextureFormat::ARGBHalf:
    case RenderTextureFormat::DefaultHDR: return {GL_RGBA16F, GL_RGBA, GL_FLOAT};
    case RenderTextureFormat::ARGB32: break;
  }
  // ARGB32 and any format not listed above are stored with 8 bits per channel.
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}
}  // namespace

bool RenderTexture::Create() {
  if (!created_) {
    created_ = true;
    colour_.Resize(width_, height_);
    colour_.Clear(Color32(0, 0, 0, 0));
    mirrorStale_ = false;
    // Without graphics only the memory copy exists; BindForDrawing adds the framebuffer once a
    // device is there.
    if (GraphicsDevice::ready()) MakeTarget();
  }
  return true;
}

void RenderTexture::Release() {
  colour_.Release();
  framebuffer_.Reset();
  colourTex_.Reset();
  depthBuffer_.Reset();
  created_ = false;
  mirrorStale_ = false;
  mirrorUsed_ = false;
}

bool RenderTexture::MakeTarget() {
  // The draw framebuffer is remembered and bound again at the end, so a target made in the middle
  // of other drawing does not redirect it. The viewport, scissor, depth mask and clear values set
  // below are not put back.
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  GLuint tex = 0, fbo = 0, depth = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  const GlColourFormat cf = ColourFormatOf(format_);
  glTexImage2D(GL_TEXTURE_2D, 0, cf.internal, width_, height_, 0, cf.format, cf.type, nullptr);
  // The texture has a single level, and GL's default minifying filter expects mipmaps, without
  // which the texture would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Each GL name is handed to its member as soon as it is set up, so the Release on the failure
  // path can drop them all.
  colourTex_.Set(tex);
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
  framebuffer_.Set(fbo);
  if (depth_ > 0) {
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, depth_ <= 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    depthBuffer_.Set(depth);
  }
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    // A new target starts as the memory copy does: transparent black.
    glViewport(0, 0, width_, height_);
    // Clearing obeys the scissor test and the depth mask, so both are set first; state left by
    // earlier drawing could otherwise leave part of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete) {
    Log::Error("RenderTexture " + name_ + ": the framebuffer of " + std::to_string(width_) + " x " +
               std::to_string(height_) + " cannot be made");
    Release();
    return false;
  }
  return true;
}

bool RenderTexture::BindForDrawing() {
  if (!GraphicsDevice::Ensure()) return false;
  Create();
  // The framebuffer is still missing when Create first ran before graphics were ready, since a
  // later Create does nothing.
  if (framebuffer_.get() == 0 && !MakeTarget()) return false;
  if (!created_) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  return true;
}

void RenderTexture::MarkDrawn() {
  mirrorStale_ = true;
  // Once someone has asked for the memory copy it is refreshed after each drawing, so a reference
  // they kept stays current. Until then no drawing pays for a read-back.
  if (mirrorUsed_) colourBuffer();
}

FrameBuffer& RenderTexture::colourBuffer() {
  Create();
  mirrorUsed_ = true;
  // Reading back makes the CPU wait for the GPU, so it happens only if something was drawn since
  // the last copy.
  if (mirrorStale_ && framebuffer_.get() != 0 && GraphicsDevice::Ensure()) {
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The pixels arrive as 8-bit values with the bottom row first. For the float formats, anything
    // above 1 is cut to 255 in this copy, while the texture keeps its full range.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, colour_.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  }
  mirrorStale_ = false;
  return colour_;
}

RenderTexturePtr RenderTexture::active() { return ActiveSlot(); }

// The slot shares ownership, so the active target stays alive until another, or null, takes its
// place.
void RenderTexture::SetActive(RenderTexturePtr target) { ActiveSlot() = std::move(target); }

}  // namespace engine
