#pragma once
// The realm context: loads the current realm's scene with its interface skin and music.
#include <string>

#include "base/RealmID.h"
#include "frame/contexts/IGameContext.h"

namespace OmrikVault {

class RealmContext : public IGameContext {
 public:
  void OnEnterContext() override;
  void OnUpdateContext() override {}
  void OnExitContext() override;
  GameContextId GetContextId() const override { return GameContextId::Realm; }

  // The scene of the current realm: "Quenmoor" for Sabrae, else the realm's member name.
  static std::string GetSceneName();
  static std::string SceneNameOf(RealmID realm);
  // Starts the realm's music unless one realm context follows another.
  static void ChangeMusic(RealmID realm);

 private:
  // The scene this context loaded: a switch of the current realm while the realm scene is up
  // must not make the exit unload some other scene.
  std::string mLoadedScene;
};

}  // namespace OmrikVault
