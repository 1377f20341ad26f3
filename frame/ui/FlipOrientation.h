#pragma once
// Mirroring of a draggable piece. The threshold settings are kept with the piece's data but no
// operation reads them: a tap mirrors the piece, a reset straightens it.
#include "engine/core/Transform.h"

namespace OmrikVault {

struct FlipOrientation {
  bool ApplyHorizontally = true;
  float HorizontalLocalThreshold = 0;
  bool ApplyVertically = false;
  float VerticalLocalThreshold = 0;

  // Mirrors the object left to right while its children keep their look and place: the object's
  // x scale is negated, and so are every direct child's x position and x scale.
  void FlipHorizontally(engine::Transform& transform) const;
  // Back to a scale of (1, 1, 1); the children are left as they are.
  void ResetHorizontally(engine::Transform& transform) const;
};

}  // namespace OmrikVault
