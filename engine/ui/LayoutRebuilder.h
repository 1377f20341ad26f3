#pragma once
// Lays out a subtree now: fitters and groups from the top down, so that every group places its
// children in the size its parent gave it.
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // Marks the groups at and above the rectangle dirty; they lay out in their next late step.
  static void MarkLayoutForRebuild(RectTransform& rect);
};

}  // namespace engine
