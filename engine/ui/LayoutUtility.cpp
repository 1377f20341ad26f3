/*
 * Answers each size query afresh: Get collects the object's enabled sources and takes the first
 * that answers. The choice is made per size, so min and preferred can come from different sources.
 * TakesPart is a separate test that the size queries do not consult.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

struct Sources {
  const LayoutElement* element = nullptr;
  const LayoutGroup* group = nullptr;
  const Graphic* graphic = nullptr;
};

Sources Find(const RectTransform& rect) {
  const RectTransform::Roles& roles = rect.roles();
  Sources s;
  // The cached roles hold disabled components too, so enabled is tested on each call.
  if (roles.layoutElement && roles.layoutElement->enabled()) s.element = roles.layoutElement;
  if (roles.layoutGroup && roles.layoutGroup->enabled()) s.group = roles.layoutGroup;
  if (roles.graphic && roles.graphic->enabled()) s.graphic = roles.graphic;
  return s;
}

enum class Which { Min, Preferred, Flexible };

float Get(const RectTransform& rect, int axis, Which which) {
  Sources s = Find(rect);
  if (s.element) {
    float v = which == Which::Min ? s.element->min(axis)
              : which == Which::Preferred ? s.element->preferred(axis)
                                          : s.element->flexible(axis);
    // A negative value means unset and passes the question on: with min 50 and preferred -1, min
    // is 50 but preferred comes from the group or graphic.
    if (v >= 0) return v;
  }
  // An enabled group ends the search even when it answers 0; a graphic beside it is then not
  // asked.
  if (s.group) {
    float mn = 0, pref = 0, flex = 0;
    s.group->CalculateLayout(axis, mn, pref, flex);
    return which == Which::Min ? mn : which == Which::Preferred ? pref : flex;
  }
  if (s.graphic && which == Which::Preferred) {
    float v = axis == 0 ? s.graphic->preferredWidth() : s.graphic->preferredHeight();
    if (v >= 0) return v;
  }
  return 0;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) { return Get(rect, axis, Which::Min); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  // Min 80 with preferred 50 gives 80.
  return Mathf::Max(Get(rect, axis, Which::Min), Get(rect, axis, Which::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) { return Get(rect, axis, Which::Flexible); }

bool LayoutUtility::TakesPart(const RectTransform& rect) {
  const GameObject& go = rect.gameObject();
  if (!go.activeInHierarchy() || go.IsDestroyed()) return false;
  const LayoutElement* e = rect.roles().layoutElement;
  // A disabled element's ignoreLayout has no effect.
  return !(e && e->enabled() && e->ignoreLayout());
}

}  // namespace engine
