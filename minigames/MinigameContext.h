#pragma once
// The minigame context: loads the scene of the current activity and hands the minigame's data
// loader the realm it was entered from.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class MinigameContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::Minigame; }

  // The scene of the current activity (worked out anew on exit too, so the unloaded scene
  // matches the painting state at that moment).
  static std::string GetMinigameScene();

 private:
  engine::EventToken mDataLoaderHandler = 0;
};

// The exit button of a minigame's interface.
class MinigameUiHandler : public engine::Component {
 public:
  void OnClickExitMinigame();
};

}  // namespace OmrikVault
