#pragma once
// The minigame context: loads the scene of the current activity and hands the minigame's data
// loader the realm it was entered from.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class MinigameContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::Minigame; }

  // The scene of the current activity.
  static std::string GetMinigameScene();

 private:
  // The scene this context loaded: a change of the current activity while the minigame is up
  // (one minigame straight to another) must not make the exit unload some other scene. The
  // painting game swaps its own two scenes, so for it the scene is worked out anew on exit.
  std::string mLoadedScene;
  bool mLoadedPainting = false;
  engine::Subscription mDataLoaderHandler;
};

// The exit button of a minigame's interface.
class MinigameUiHandler : public engine::Component {
 public:
  void OnClickExitMinigame();
};

}  // namespace OmrikVault
