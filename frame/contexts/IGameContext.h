#pragma once
// One screen family of the app. Entering loads its scene behind the loading screen; leaving
// starts the unload of that scene before it returns.
#include "base/GameContextId.h"

namespace OmrikVault {

class IGameContext {
 public:
  virtual ~IGameContext() = default;
  virtual void OnEnterContext() = 0;
  virtual void OnUpdateContext() = 0;
  virtual void OnExitContext() = 0;
  virtual GameContextId GetContextId() const = 0;
  // False for a context that is registered but has no screen to enter; a change to it is
  // refused.
  virtual bool CanBeEntered() const { return true; }
};

}  // namespace OmrikVault
