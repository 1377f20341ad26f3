/*
 * Ties a scene to a game context: the work happens on entering and leaving, and the update does
 * nothing.
 */
#pragma once
// The developer-scene context: loads "DevScene".
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class DevSceneContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::DevScene; }
};

}  // namespace OmrikVault
