#pragma once
// On a realm's player, which carries its own listener: while it lives, the audio controller's
// listener is off, so that placed sounds are heard from where the player stands.
#include "engine/core/Component.h"

namespace OmrikVault {

class PlayerPositionalAudio : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace OmrikVault
