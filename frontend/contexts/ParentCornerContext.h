#pragma once
// The parents' corner context: loads "09_ParentsCorner".
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class ParentCornerContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::ParentCorner; }
};

}  // namespace OmrikVault
