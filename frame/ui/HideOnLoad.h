#pragma once
// Keeps objects out of sight for the first frame of a screen (while their layouts settle): when
// it starts it deactivates every object of ObjectsToHide, and one frame later activates them all.
// The waiting runs on this component, so it must not sit on one of the objects it hides.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class HideOnLoad : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> ObjectsToHide;

  void Start() override;

 private:
  engine::Routine ShowNextFrame();
};

}  // namespace OmrikVault
