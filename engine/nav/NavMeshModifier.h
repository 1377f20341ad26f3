#pragma once
// Changes how the colliders of its object and its children bake into a navigation mesh: left
// out, or of another area (1 "Not Walkable" makes them block without being walked on).
#include "engine/core/Component.h"

namespace engine {

class NavMeshModifier : public Component {
 public:
  bool ignoreFromBuild = false;
  bool overrideArea = false;
  int area = 0;
};

}  // namespace engine
