#pragma once
// The hub context: loads "School_hub".
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class HubContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::Hub; }
};

}  // namespace OmrikVault
