/*
 * Works out a graphic's final colour and its basic hit test from its object and the groups and
 * canvas around it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Color Graphic::ColorForRendering() const {
  Color c = color_ * tint_;
  c.a *= CanvasGroup::GroupAlpha(gameObject());
  return c;
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(true); }

bool Graphic::Raycast(Vector2 screenPoint, const ICanvasCamera* camera) const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return false;
  // The rectangle is tested first, so overrides of IsRaycastLocationValid are asked here only
  // about points inside it.
  if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint, camera)) return false;
  return IsRaycastLocationValid(screenPoint, camera);
}

}  // namespace engine
