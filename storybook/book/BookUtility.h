#pragma once
// The page steps of the book: show and hide a page object through its canvas group, and copy a
// transform's placement onto another.
#include "engine/core/Transform.h"

namespace OmrikVault {

struct BookUtility {
  // Alpha 1, catches pointer input.
  static void ShowPage(engine::Transform& page);
  // Alpha 0, lets pointer input through, and becomes the first child of its parent.
  static void HidePage(engine::Transform& page);
  // World position, world rotation and local scale.
  static void CopyTransform(const engine::Transform& from, engine::Transform& to);
};

}  // namespace OmrikVault
