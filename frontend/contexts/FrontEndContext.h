#pragma once
// A context for the front-end scene "07_FrontEnd", loaded beside the others without the loading
// screen. No context manager registers it, so a change to it is refused.
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class FrontEndContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::FrontEnd; }
};

}  // namespace OmrikVault
