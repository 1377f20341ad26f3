#pragma once
// The jukebox context: loads the television scene "TV".
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class JukeBoxContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::JukeBox; }
};

}  // namespace OmrikVault
