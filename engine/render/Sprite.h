#pragma once
// A sprite: a rectangle of a texture drawn as a picture, with its pivot and pixels-per-unit.
// Sprites are shared assets (held by shared pointer); an image or a sprite renderer refers to
// one. The texture is optional, so that tests and layout code can make sized sprites without
// pixels; alpha hit tests need a readable texture.
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
 public:
  Sprite() = default;

  // A sprite over `rect` (in pixels) of the texture; pivot is relative to the rect (0.5, 0.5 is
  // its centre).
  static std::shared_ptr<Sprite> Create(Texture2DPtr texture, Rect rect, Vector2 pivot = Vector2(0.5f, 0.5f),
                                        float pixelsPerUnit = 100.0f);
  // A sprite covering the whole texture, named after it.
  static std::shared_ptr<Sprite> Create(Texture2DPtr texture, float pixelsPerUnit = 100.0f);
  // A sprite of that size in pixels and no texture.
  static std::shared_ptr<Sprite> Create(std::string_view name, Vector2 sizeInPixels, float pixelsPerUnit = 100.0f);

  const std::string& name() const { return name_; }
  void SetName(std::string_view name) { name_ = name; }
  const Texture2DPtr& texture() const { return texture_; }
  // The sprite's rectangle in pixels of its texture (its size when there is none).
  const Rect& rect() const { return rect_; }
  const Rect& textureRect() const { return rect_; }
  // Pivot in pixels from the rect's bottom-left corner.
  Vector2 pivot() const { return Vector2(pivot_.x * rect_.width, pivot_.y * rect_.height); }
  Vector2 normalizedPivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Border for sliced drawing: left, bottom, right, top, in pixels.
  const Vector4& border() const { return border_; }
  void SetBorder(Vector4 border) { border_ = border; }
  // Size in world units (pixels / pixels-per-unit).
  Vector2 boundsSize() const;

  // The alpha at a point given in 0..1 across the sprite's rect; 1 when there is no readable
  // texture (such a sprite is treated as opaque).
  float AlphaAtNormalized(Vector2 uv, bool* readable = nullptr) const;

 private:
  std::string name_;
  Texture2DPtr texture_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  Vector4 border_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
