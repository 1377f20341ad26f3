#pragma once
// Where the scene is heard from: its object's position and orientation. Sources with a spatial
// blend are attenuated by their distance to the active listener and panned by its right side.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Detach() { registered_ = false; }

 private:
  bool registered_ = false;
};

}  // namespace engine
