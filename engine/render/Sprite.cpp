/*
 * Builds sprites and answers questions about their size and alpha. The whole-texture and
 * texture-free factories both go through the rect-based Create, so its check on pixels per unit
 * covers them too.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
  auto s = std::make_shared<Sprite>();
  // The name is read before the next line moves the pointer away.
  if (texture) s->name_ = texture->name();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // Zero, negative and NaN values all fail the test and become 100, so boundsSize never divides by
  // zero.
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(Texture2DPtr texture, float pixelsPerUnit) {
  Rect r = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
  return Create(std::move(texture), r, Vector2(0.5f, 0.5f), pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Create(std::string_view name, Vector2 sizeInPixels, float pixelsPerUnit) {
  auto s = Create(Texture2DPtr{}, Rect(0, 0, sizeInPixels.x, sizeInPixels.y), Vector2(0.5f, 0.5f), pixelsPerUnit);
  s->name_ = name;
  return s;
}

Vector2 Sprite::boundsSize() const {
  return Vector2(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_);
}

float Sprite::AlphaAtNormalized(Vector2 uv, bool* readable) const {
  if (!texture_ || !texture_->isReadable()) {
    if (readable) *readable = false;
    return 1.0f;
  }
  if (readable) *readable = true;
  float px = rect_.x + std::clamp(uv.x, 0.0f, 1.0f) * rect_.width;
  float py = rect_.y + std::clamp(uv.y, 0.0f, 1.0f) * rect_.height;
  // The far edge belongs to the last pixel, not one beyond it.
  int x = std::min(static_cast<int>(std::floor(px)), static_cast<int>(rect_.x + rect_.width) - 1);
  // For a rect with y 4 and height 10, uv.y = 1 gives py = 14, and the min brings it back to row
  // 13.
  int y = std::min(static_cast<int>(std::floor(py)), static_cast<int>(rect_.y + rect_.height) - 1);
  return static_cast<float>(texture_->GetPixel32(x, y).a) / 255.0f;
}

}  // namespace engine
