#pragma once
// The main-menu context: current from the start without being entered.
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class MainMenuContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::MainMenu; }
};

}  // namespace OmrikVault
