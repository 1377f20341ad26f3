#pragma once
// A texture as state: a name, a size in pixels, a format and, when the texture is readable, its
// RGBA pixels (row 0 at the bottom, as the engine stores them). Pixels are kept only for what
// reads them back: alpha hit tests of interface images, screenshots, the software renderer.
//
// RGB24 textures have no alpha: every pixel written to one is stored opaque. The renderer keeps a
// copy on the card, uploaded again when the pixels changed (every change bumps the version);
// a texture without pixels draws as white.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/GpuName.h"
#include "engine/render/ImageConversion.h"

namespace engine {

enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };
// How a texture is sampled: Point keeps its pixels' hard steps; Bilinear blends the four nearest;
// Trilinear also blends between mipmaps, for pictures drawn smaller or larger than their pixels.
// With a mip chain, Bilinear takes the nearest mipmap's four pixels and Trilinear blends the two
// nearest mipmaps.
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
// What lies beyond the texture's edges when sampled outside 0..1: the edge pixels stretched
// (Clamp), the picture again (Repeat), or mirrored every other time (Mirror).
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };

class Texture2D {
 public:
  Texture2D() = default;
  // A texture of that size without pixel data (not readable).
  Texture2D(std::string_view name, int width, int height);
  // A readable texture; pixels are row by row from the bottom, width * height of them. A count
  // that does not match the size leaves the texture unreadable.
  Texture2D(std::string_view name, int width, int height, std::vector<Color32> pixels);
  // A readable texture of that size and format: opaque black for RGB24, clear otherwise.
  // `mipChain` is recorded only; the software renderer samples the full-size picture.
  Texture2D(int width, int height, TextureFormat format, bool mipChain = true);

  static std::shared_ptr<Texture2D> Create(std::string_view name, int width, int height) {
    return std::make_shared<Texture2D>(name, width, height);
  }
  static std::shared_ptr<Texture2D> Create(int width, int height, TextureFormat format, bool mipChain = true) {
    return std::make_shared<Texture2D>(width, height, format, mipChain);
  }
  // A readable texture filled with one colour.
  static std::shared_ptr<Texture2D> CreateFilled(std::string_view name, int width, int height, Color32 fill);

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  FilterMode filterMode() const { return filter_; }
  // A change takes effect at the next upload.
  void SetFilterMode(FilterMode mode) {
    filter_ = mode;
    ++version_;
  }
  TextureWrapMode wrapMode() const { return wrap_; }
  // A change takes effect at the next upload.
  void SetWrapMode(TextureWrapMode mode) {
    wrap_ = mode;
    ++version_;
  }
  // Whether the renderer makes and samples mipmaps (halved pictures, for drawing it smaller) with
  // Point and Bilinear filtering too; Trilinear always does. Off by default.
  bool mipmapped() const { return mipmapped_; }
  void SetMipmapped(bool on) {
    mipmapped_ = on;
    ++version_;
  }
  bool hasAlpha() const { return format_ != TextureFormat::RGB24; }
  bool mipChain() const { return mipChain_; }
  bool isReadable() const {
    Realize();
    return !pixels_.empty();
  }

  // The pixel at (x, y), clamped to the edges; clear when the texture is not readable.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
  // Sampling at texture coordinates in 0..1, nearest pixel.
  Color GetPixelBilinear(float u, float v) const;
  // Writes one pixel of a readable texture; outside the texture or unreadable: nothing.
  void SetPixel(int x, int y, Color32 c);
  const std::vector<Color32>& pixels() const {
    Realize();
    return pixels_;
  }
  // A copy of every pixel, row by row from the bottom; empty when not readable.
  std::vector<Color32> GetPixels32() const { return pixels(); }
  // Replaces every pixel; false (nothing changes) when the count does not match the size.
  bool SetPixels32(std::vector<Color32> pixels);
  // New size and format with fresh pixels (as the constructor makes them); false for a size at
  // or below zero.
  bool Reinitialize(int width, int height, TextureFormat format, bool mipChain = false);

  // Copies a rectangle of the active render target, or of the screen when none is active
  // (RenderTexture::active()), into this texture with its lower-left corner at (destX, destY).
  // The rectangle is in pixels from the lower-left corner. Parts outside the source or this
  // texture are not copied; false (with an error line) when anything was cut off or the texture
  // is not readable.
  bool ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);
  // Marks the pixels as uploaded. Nothing is drawn from a copy, so this only counts.
  void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
  int applyCount() const { return applyCount_; }
  // Counts changes of the pixels, size or format.
  std::uint64_t version() const { return version_; }
  // Whether every pixel is fully opaque (a readable texture only): such a picture drawn at full
  // alpha needs no blending. Worked out once per version.
  bool isOpaque() const;
  // The copy on the card (the renderer's).
  const GpuName& gpuTexture() const { return gpu_; }

  std::string EncodeToPNG() const { return ImageConversion::EncodeToPNG(*this); }
  std::string EncodeToJPG(int quality = 75) const { return ImageConversion::EncodeToJPG(*this, quality); }
  ImageResult LoadImage(std::string_view bytes) { return ImageConversion::LoadImage(*this, bytes); }
  // A PNG picture whose size and format are taken now and whose pixels are decoded when first
  // read or drawn: a picture that is never drawn (a headless run) costs its file's bytes only.
  // Other pictures are decoded at once. A picture that turns out damaged is unreadable then
  // (drawn white), with an error line.
  ImageResult LoadImageWhenUsed(std::string bytes);
  // Whether the pixels still wait to be decoded.
  bool decodePending() const { return !pending_.empty(); }

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  TextureFormat format_ = TextureFormat::RGBA32;
  bool mipChain_ = false;
  int applyCount_ = 0;
  std::uint64_t version_ = 0;
  FilterMode filter_ = FilterMode::Point;
  TextureWrapMode wrap_ = TextureWrapMode::Clamp;
  bool mipmapped_ = false;
  std::vector<Color32> pixels_;
  mutable std::uint64_t opaqueVersion_ = ~0ull;
  mutable bool opaque_ = false;
  GpuName gpu_{GraphicsDevice::Kind::Texture};
  // The encoded picture of LoadImageWhenUsed until it is decoded. The decode changes no visible
  // state but the pixels, so it happens behind const readers and keeps the version.
  mutable std::string pending_;
  void Realize() const {
    if (!pending_.empty()) const_cast<Texture2D*>(this)->DecodePending();
  }
  void DecodePending();
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
