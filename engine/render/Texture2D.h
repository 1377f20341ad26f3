#pragma once
// A texture as state: a name, a size in pixels and, when the texture is readable, its RGBA
// pixels (row 0 at the bottom, as the engine stores them). Pixels are kept only for what reads
// them back: alpha hit tests of interface images, screenshots, a software renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

class Texture2D {
 public:
  Texture2D() = default;
  // A texture of that size without pixel data (not readable).
  Texture2D(std::string_view name, int width, int height);
  // A readable texture; pixels are row by row from the bottom, width * height of them. A count
  // that does not match the size leaves the texture unreadable.
  Texture2D(std::string_view name, int width, int height, std::vector<Color32> pixels);

  static std::shared_ptr<Texture2D> Create(std::string_view name, int width, int height) {
    return std::make_shared<Texture2D>(name, width, height);
  }
  // A readable texture filled with one colour.
  static std::shared_ptr<Texture2D> CreateFilled(std::string_view name, int width, int height, Color32 fill);

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool isReadable() const { return !pixels_.empty(); }

  // The pixel at (x, y), clamped to the edges; clear when the texture is not readable.
  Color32 GetPixel32(int x, int y) const;
  Color GetPixel(int x, int y) const { return GetPixel32(x, y); }
  // Sampling at texture coordinates in 0..1, nearest pixel.
  Color GetPixelBilinear(float u, float v) const;
  // Writes one pixel of a readable texture; outside the texture or unreadable: nothing.
  void SetPixel(int x, int y, Color32 c);
  const std::vector<Color32>& pixels() const { return pixels_; }
  // Replaces every pixel; false (nothing changes) when the count does not match the size.
  bool SetPixels32(std::vector<Color32> pixels);

 private:
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
