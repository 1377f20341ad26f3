/*
 * Measures an image by its active sprite and decides whether a screen point hits it, by mapping
 * the point into the drawn part of the rectangle and reading the sprite's alpha there.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Image::SetNativeSize() {
  const SpritePtr& s = activeSprite();
  if (!s) return;
  RectTransform& rt = rectTransform();
  // With both anchors equal, the size delta is the full size and not an offset from the parent's
  // size.
  rt.SetAnchorMax(rt.anchorMin());
  rt.SetSizeDelta(s->rect().size());
}

float Image::preferredWidth() const {
  const SpritePtr& s = activeSprite();
  return s ? s->rect().width : 0.0f;
}

float Image::preferredHeight() const {
  const SpritePtr& s = activeSprite();
  return s ? s->rect().height : 0.0f;
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const ICanvasCamera* camera) const {
  if (alphaThreshold_ <= 0) return true;
  // Alpha never exceeds 1, so no point could reach such a threshold.
  if (alphaThreshold_ > 1) return false;
  const SpritePtr& s = activeSprite();
  if (!s) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera, local))
    return false;
  Rect r = rectTransform().rect();
  if (r.width <= 0 || r.height <= 0) return false;
  Rect drawn = r;
  if (preserveAspect_ && s->rect().width > 0 && s->rect().height > 0) {
    // The sprite keeps its proportions, centred in the rectangle; the bands beside it are empty.
    float spriteRatio = s->rect().width / s->rect().height;
    float rectRatio = r.width / r.height;
    // A square sprite in a 200x100 rectangle has ratio 1 against 2, so it is drawn 100 wide with
    // an empty band of 50 on either side.
    if (spriteRatio > rectRatio) {
      float h = r.width / spriteRatio;
      drawn = Rect(r.x, r.y + (r.height - h) * 0.5f, r.width, h);
    } else {
      float w = r.height * spriteRatio;
      drawn = Rect(r.x + (r.width - w) * 0.5f, r.y, w, r.height);
    }
    if (local.x < drawn.xMin() || local.x > drawn.xMax() || local.y < drawn.yMin() || local.y > drawn.yMax())
      return false;
  }
  Vector2 uv((local.x - drawn.x) / drawn.width, (local.y - drawn.y) / drawn.height);
  return s->AlphaAtNormalized(uv) >= alphaThreshold_;
}

}  // namespace engine
