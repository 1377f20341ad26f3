#pragma once
// Turns the press into the tracing game's attempt: with exactly one finger its phase decides
// (began starts the attempt, ended stops it; moved, stationary and cancelled change nothing);
// with none or several, the primary mouse button does (pressed this frame, released this
// frame). Only while the game waits for a trace, so a finger already down when tracing begins
// counts from its next press.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class GestureGameManager;

class GestureGameInputHandler : public engine::Component {
 public:
  engine::Handle<GestureGameManager> _GestureGameManager;
  void Update() override;
};

}  // namespace OmrikVault
