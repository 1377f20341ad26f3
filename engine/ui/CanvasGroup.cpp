/*
 * Combines the enabled canvas groups from an object upwards into one alpha or one yes/no answer.
 * ForEachGroup does the walk, and a callback that returns false ends it early. Nothing is cached,
 * so a change to a group shows in the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Visits the enabled groups from the object upwards until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& go, F&& f) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    if (const RectTransform* rt = RectTransform::Of(t)) {
      // Interface objects: the group is known without a search.
      CanvasGroup* g = rt->roles().canvasGroup;
      // A disabled group is passed over entirely, so its ignoreParentGroups does not stop the walk
      // either.
      if (!g || !g->enabled()) continue;
      // The group is visited before its ignore flag is tested, so a group that ignores its parents
      // still counts itself.
      if (!f(*g) || g->ignoreParentGroups()) return;
      continue;
    }
    bool stop = false;
    for (auto& c : t->gameObject().components()) {
      auto* g = dynamic_cast<CanvasGroup*>(c.get());
      if (!g || !g->enabled()) continue;
      if (!f(*g)) return;
      // Only noted here, so that other groups on the same object are still visited.
      if (g->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::GroupAlpha(const GameObject& go) {
  float a = 1.0f;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    a *= g.alpha();
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  bool allowed = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    if (!g.interactable()) allowed = false;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& go) {
  bool allowed = true;
  ForEachGroup(go, [&](const CanvasGroup& g) {
    if (!g.blocksRaycasts()) allowed = false;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
