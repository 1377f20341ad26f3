#pragma once
// An RGBA8 picture that the software renderer draws into: the screen and every render target
// hold one. Row 0 is the bottom row, as textures and screen coordinates count. Resizing keeps
// the storage when it is large enough, so that a buffer drawn at the same size every time
// allocates only once.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace engine {

class FrameBuffer {
 public:
  FrameBuffer() = default;
  FrameBuffer(int width, int height) { Resize(width, height); }

  // A size at or below zero on either axis makes an empty buffer.
  void Resize(int width, int height);
  // Frees the storage (the size becomes 0 x 0).
  void Release();

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }

  void Clear(Color32 c);
  // The pixel at (x, y); clear outside the buffer.
  Color32 Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32(0, 0, 0, 0);
    return pixels_[Index(x, y)];
  }
  void Set(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = c;
  }
  // Draws a colour over the pixel with its alpha ("over" blending, straight alpha). Channels are
  // 0..255 with the alpha as the weight; callers have clipped (x, y) to the buffer.
  void BlendUnchecked(int x, int y, int r, int g, int b, int a) {
    Color32& d = pixels_[Index(x, y)];
    if (a >= 255) {
      d = Color32(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255);
      return;
    }
    if (a <= 0) return;
    const int inv = 255 - a;
    d.r = static_cast<std::uint8_t>((r * a + d.r * inv + 127) / 255);
    d.g = static_cast<std::uint8_t>((g * a + d.g * inv + 127) / 255);
    d.b = static_cast<std::uint8_t>((b * a + d.b * inv + 127) / 255);
    d.a = static_cast<std::uint8_t>(a + (d.a * inv + 127) / 255);
  }

  // Row by row from the bottom, width x height of them.
  const std::vector<Color32>& pixels() const { return pixels_; }
  Color32* data() { return pixels_.data(); }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
