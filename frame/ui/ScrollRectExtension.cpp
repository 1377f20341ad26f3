/*
 * Settles at the beginning of a drag whether this view or its ancestors take it, and keeps the
 * choice in routeToParent until the drag ends. The later drag events follow that flag without
 * looking at the direction again, so one gesture never changes hands midway.
 */
#include "frame/ui/ScrollRectExtension.h"

#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"

namespace OmrikVault {

using engine::IBeginDragHandler;
using engine::IDragHandler;
using engine::IEndDragHandler;
using engine::IInitializePotentialDragHandler;
using engine::PointerEventData;

void ScrollRectExtension::OnInitializePotentialDrag(PointerEventData& eventData) {
  // The direction is not known yet, so both the ancestors and this view prepare for the drag.
  DoForParents<IInitializePotentialDragHandler>(
      [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
  ScrollRect::OnInitializePotentialDrag(eventData);
}

void ScrollRectExtension::OnBeginDrag(PointerEventData& eventData) {
  const float dx = engine::Mathf::Abs(eventData.delta.x);
  const float dy = engine::Mathf::Abs(eventData.delta.y);
  // With horizontal scrolling alone, a delta of (3, -8) goes up, since 3 < 8; a tie such as (5, 5)
  // meets neither strict test and stays here.
  if ((!horizontal() && dx > dy) || (!vertical() && dx < dy)) {
    routeToParent = true;
    DoForParents<IBeginDragHandler>([&](IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
  } else {
    routeToParent = false;
    ScrollRect::OnBeginDrag(eventData);
  }
}

void ScrollRectExtension::OnDrag(PointerEventData& eventData) {
  if (routeToParent) DoForParents<IDragHandler>([&](IDragHandler& h) { h.OnDrag(eventData); });
  else ScrollRect::OnDrag(eventData);
}

void ScrollRectExtension::OnEndDrag(PointerEventData& eventData) {
  if (routeToParent) DoForParents<IEndDragHandler>([&](IEndDragHandler& h) { h.OnEndDrag(eventData); });
  else ScrollRect::OnEndDrag(eventData);
  routeToParent = false;
}

}  // namespace OmrikVault
