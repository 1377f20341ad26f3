#pragma once
// Draws a sprite in the world, tinted by a colour (whose alpha fades it).
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void SetFlipX(bool f) { flipX_ = f; }
  void SetFlipY(bool f) { flipY_ = f; }

 private:
  SpritePtr sprite_;
  Color color_ = Color::white;
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
