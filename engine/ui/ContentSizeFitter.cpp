/*
 * Resizes its rectangle to the minimum or preferred size that LayoutUtility reports, separately
 * for each axis.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
  RectTransform& rt = RectTransform::Ensure(gameObject());
  // Width comes first, so the height is measured with the new width already set.
  for (int axis = 0; axis < 2; ++axis) {
    if (fit_[axis] == FitMode::Unconstrained) continue;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // This runs every LateUpdate, so an unchanged size is not written again.
    if (rt.rect().size()[axis] == size) continue;
    rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
  }
}

}  // namespace engine
