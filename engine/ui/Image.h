#pragma once
// An interface picture: a sprite drawn over the rectangle, tinted by the colour, optionally
// filled only in part (progress bars, radial timers). With an alpha hit-test threshold above 0
// it takes clicks only where the sprite's alpha reaches the threshold, which needs a readable
// texture; a sprite without pixels counts as opaque.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // Fill origins by method: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0..3
  // bottom, right, top, left (radial 90: bottom-left, top-left, top-right, bottom-right).

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) {
    sprite_ = std::move(s);
    MarkChanged();
  }
  // A sprite shown instead of `sprite` while set (button state sprites).
  const SpritePtr& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  void SetOverrideSprite(SpritePtr s) {
    overrideSprite_ = std::move(s);
    MarkChanged();
  }
  const SpritePtr& activeSprite() const { return overrideSprite(); }

  Type type() const { return type_; }
  void SetType(Type t) {
    type_ = t;
    MarkChanged();
  }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    MarkChanged();
  }
  // 0..1; values outside are clamped.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) {
    fillAmount_ = Mathf::Clamp01(f);
    MarkChanged();
  }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) {
    fillOrigin_ = o;
    MarkChanged();
  }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool c) {
    fillClockwise_ = c;
    MarkChanged();
  }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool p) {
    preserveAspect_ = p;
    MarkChanged();
  }

  // Alpha at or above which a point of the sprite takes clicks; 0: every point of the rectangle.
  float alphaHitTestMinimumThreshold() const { return alphaThreshold_; }
  void SetAlphaHitTestMinimumThreshold(float t) { alphaThreshold_ = t; }

  // Sizes the rectangle to the sprite's size in pixels.
  void SetNativeSize();

  bool IsRaycastLocationValid(Vector2 screenPoint, const ICanvasCamera* camera) const override;
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  SpritePtr sprite_;
  SpritePtr overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1.0f;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  float alphaThreshold_ = 0.0f;
};

}  // namespace engine
