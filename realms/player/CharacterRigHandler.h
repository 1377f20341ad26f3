#pragma once
// The player's rigs (costumes, characters): one is switched on at a time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace OmrikVault {

class CharacterRigHandler : public engine::Component {
 public:
  std::vector<engine::GameObject*> _Rigs;
  int CurrentRigIndex = 0;

  // Rebinds the current rig's animator, switches to the next rig (wrapping), makes its animator
  // the player's and its footstep handler the player's. Nothing happens without rigs.
  void ChangeRig();
  engine::GameObject* CurrentRig() const;
};

}  // namespace OmrikVault
