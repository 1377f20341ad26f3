/*
 * Lays out a subtree at once by walking it parent first, or walks up from a rectangle and marks
 * each group on the way dirty.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

void Rebuild(Transform& t) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  // Fitters run before the groups of the same object, because a fitter can change the size that a
  // group then works in.
  for (auto& c : go.components())
    if (auto* f = dynamic_cast<ContentSizeFitter*>(c.get()); f && f->enabled()) f->SetLayout();
  for (auto& c : go.components())
    if (auto* g = dynamic_cast<LayoutGroup*>(c.get()); g && g->enabled()) g->ApplyLayout();
  for (Transform* child : t.children()) Rebuild(*child);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) { Rebuild(root.transform()); }

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  for (Transform* t = &rect.transform(); t; t = t->parent())
    for (auto& c : t->gameObject().components())
      if (auto* g = dynamic_cast<LayoutGroup*>(c.get())) g->SetDirty();
}

}  // namespace engine
