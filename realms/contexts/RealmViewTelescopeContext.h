#pragma once
// The telescope-view context: registered, but it has no screen of its own, so a change to it is
// refused; nothing in the app changes to it.
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class RealmViewTelescopeContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override {}
  GameContextId GetContextId() const override { return GameContextId::RealmViewTelescope; }
  bool CanBeEntered() const override { return false; }
};

}  // namespace OmrikVault
