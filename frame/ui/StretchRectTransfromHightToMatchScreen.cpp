/*
 * Sets the rectangle's height from the nearest canvas at or above the object, and leaves the size
 * alone when there is none.
 */
#include "frame/ui/StretchRectTransfromHightToMatchScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace OmrikVault {

void StretchRectTransfromHightToMatchScreen::Stretch() {
  engine::RectTransform& rt = engine::RectTransform::Ensure(gameObject());
  engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>(true);
  if (!canvas) return;
  // The root canvas is updated first because the height is read from the canvas straight after.
  canvas->rootCanvas().UpdateRootRect();
  rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, canvas->rectTransform().rect().height);
}

}  // namespace OmrikVault
