#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

Texture2D::Texture2D(std::string_view name, int width, int height)
    : name_(name), width_(std::max(0, width)), height_(std::max(0, height)) {}

Texture2D::Texture2D(std::string_view name, int width, int height, std::vector<Color32> pixels)
    : Texture2D(name, width, height) {
  SetPixels32(std::move(pixels));
}

std::shared_ptr<Texture2D> Texture2D::CreateFilled(std::string_view name, int width, int height, Color32 fill) {
  auto t = std::make_shared<Texture2D>(name, width, height);
  t->pixels_.assign(static_cast<std::size_t>(t->width_) * static_cast<std::size_t>(t->height_), fill);
  return t;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
  if (pixels_.empty()) return Color32(0, 0, 0, 0);
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
  int x = static_cast<int>(u * static_cast<float>(width_));
  int y = static_cast<int>(v * static_cast<float>(height_));
  return GetPixel32(x, y);
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (pixels_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
  if (width_ <= 0 || height_ <= 0) return false;
  if (pixels.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) return false;
  pixels_ = std::move(pixels);
  return true;
}

}  // namespace engine
