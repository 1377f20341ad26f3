/*
 * Keeps a texture's size, format and pixels in step, with a version that rises on changes so that
 * cached results can be told stale. An encoded PNG may wait in pending_ in place of pixels_; code
 * here that needs the pixels first calls Realize, directly or through isReadable, which decodes
 * it. Whole-picture replacements drop the waiting bytes instead. Pixels are stored row by row, so
 * (x, y) sits at y * width_ + x.
 */
#include "engine/render/Texture2D.h"

#include "engine/render/GraphicsDevice.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenRenderer.h"

namespace engine {

namespace {

Color32 FreshPixel(TextureFormat format) {
  return format == TextureFormat::RGB24 ? Color32(0, 0, 0, 255) : Color32(0, 0, 0, 0);
}

}  // namespace

Texture2D::Texture2D(std::string_view name, int width, int height)
    : name_(name), width_(std::max(0, width)), height_(std::max(0, height)) {}

Texture2D::Texture2D(std::string_view name, int width, int height, std::vector<Color32> pixels)
    : Texture2D(name, width, height) {
  // The format is still the default RGBA32 here, so the alpha given is kept.
  SetPixels32(std::move(pixels));
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain) {
  Reinitialize(width, height, format, mipChain);
}

std::shared_ptr<Texture2D> Texture2D::CreateFilled(std::string_view name, int width, int height, Color32 fill) {
  auto t = std::make_shared<Texture2D>(name, width, height);
  // Uses the clamped members rather than the arguments: a negative width counts as 0 and leaves no
  // pixels.
  t->pixels_.assign(static_cast<std::size_t>(t->width_) * static_cast<std::size_t>(t->height_), fill);
  return t;
}

// A bad size returns before anything is touched, so the old picture, or one still waiting to be
// decoded, survives.
bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool mipChain) {
  if (width <= 0 || height <= 0) return false;
  // Without this, the next read would decode the old picture over the fresh pixels.
  pending_.clear();
  width_ = width;
  height_ = height;
  format_ = format;
  mipChain_ = mipChain;
  ++version_;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), FreshPixel(format));
  return true;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  Realize();
  if (pixels_.empty()) return Color32(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  // Truncation picks the pixel: with a width of 4, u = 0.6 gives 2, while u = 1 gives 4, which
  // GetPixel32 clamps to 3.
  int x = static_cast<int>(u * static_cast<float>(width_));
  int y = static_cast<int>(v * static_cast<float>(height_));
  return GetPixel32(x, y);
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  // Decoding comes first, since a waiting picture has empty pixels_ and the write would be dropped
  // by the test below.
  Realize();
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!hasAlpha()) c.a = 255;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
  ++version_;
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
  if (width_ <= 0 || height_ <= 0) return false;
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) return false;
  if (!hasAlpha())
    for (Color32& p : pixels) p.a = 255;
  // The waiting picture is dropped undecoded because every pixel is replaced; after a failed size
  // check it stays.
  pending_.clear();
  pixels_ = std::move(pixels);
  ++version_;
  return true;
}

bool Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/) {
  // isReadable also decodes a waiting picture, so the loop below can write to pixels_ directly.
  if (!isReadable()) {
    Log::Error("ReadPixels: texture " + name_ + " has no pixels to write into");
    return false;
  }
  RenderTexturePtr target = RenderTexture::active();
  if (!GraphicsDevice::Ensure()) {
    Log::Error("ReadPixels: " + GraphicsDevice::failure());
    return false;
  }
  const FrameBuffer& from = target ? target->colourBuffer() : ScreenRenderer::Frame();

  // Whole pixels, as the rectangle is given in pixels.
  const int sx = static_cast<int>(std::floor(source.xMin()));
  const int sy = static_cast<int>(std::floor(source.yMin()));
  const int sw = static_cast<int>(std::lround(source.xMax() - source.xMin()));
  const int sh = static_cast<int>(std::lround(source.yMax() - source.yMin()));
  // Source pixel (x, y) lands on (x + dx, y + dy).
  const int dx = destX - sx, dy = destY - sy;
  // The copied range is the overlap of rectangle, source and texture, in source coordinates. With
  // sx = -2, sw = 5, destX = 0 and a texture 4 wide, dx is 2, so x runs from 0 up to 2 (given a
  // source that wide) and lands on columns 2 and 3. With no overlap the loops do not run.
  const int x0 = std::max({sx, 0, -dx}), y0 = std::max({sy, 0, -dy});
  const int x1 = std::min({sx + sw, from.width(), width_ - dx});
  const int y1 = std::min({sy + sh, from.height(), height_ - dy});
  const bool whole = x0 == sx && y0 == sy && x1 == sx + sw && y1 == sy + sh;
  const bool keepAlpha = hasAlpha();
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Color32 c = from.Get(x, y);
      if (!keepAlpha) c.a = 255;
      pixels_[static_cast<std::size_t>(y + dy) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x + dx)] = c;
    }
  }
  ++version_;
  if (!whole) {
    Log::Error("ReadPixels: the rectangle (" + std::to_string(sx) + ", " + std::to_string(sy) + ", " + std::to_string(sw) +
               " x " + std::to_string(sh) + ") at (" + std::to_string(destX) + ", " + std::to_string(destY) +
               ") reaches outside the " + std::to_string(from.width()) + " x " + std::to_string(from.height()) +
               " source or the " + std::to_string(width_) + " x " + std::to_string(height_) +
               " texture; only the part inside both was copied");
  }
  return whole;
}

ImageResult Texture2D::LoadImageWhenUsed(std::string bytes) {
  int width = 0, height = 0;
  bool alpha = false;
  if (!ImageConversion::LooksLikePNG(bytes) || !ImageConversion::ReadPngSize(bytes, width, height, alpha))
    return LoadImage(bytes);
  if (!Reinitialize(width, height, alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24, mipChain_))
    return ImageResult::Fail("PNG picture of no size");
  // Reinitialize filled in blank pixels; they are released so that the texture holds only the
  // encoded bytes until its first read.
  pixels_.clear();
  pixels_.shrink_to_fit();
  // Must follow Reinitialize, which clears pending_.
  pending_ = std::move(bytes);
  return {};
}

void Texture2D::DecodePending() {
  // pending_ is emptied before decoding, so that a call to Realize during the decode does not
  // start it again.
  std::string bytes = std::move(pending_);
  pending_.clear();
  const std::uint64_t version = version_;
  const int width = width_, height = height_;
  if (ImageResult decoded = ImageConversion::LoadImage(*this, bytes); !decoded || width_ != width || height_ != height) {
    Log::Error("Texture " + name_ + " cannot be decoded: " + (decoded ? "its size changed" : decoded.error));
    // On failure the pixels go but the announced size is put back, so layout based on it does not
    // shift.
    pixels_.clear();
    width_ = width;
    height_ = height;
  }
  // Reinitialize already raised the version when the picture was queued, so the decode does not
  // count as another change.
  version_ = version;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool /*makeNoLongerReadable*/) {
  ++applyCount_;
  ++version_;
}

bool Texture2D::isOpaque() const {
  Realize();
  // opaqueVersion_ starts at the largest 64-bit value, which a new texture's version 0 does not
  // match, so the first call scans.
  if (opaqueVersion_ != version_) {
    opaque_ = !pixels_.empty();
    for (const Color32& p : pixels_)
      if (p.a != 255) {
        opaque_ = false;
        break;
      }
    opaqueVersion_ = version_;
  }
  return opaque_;
}

}  // namespace engine
