#pragma once
// The painting game's two scene managers: the gallery of "PaintingGameLevelSelect" and the canvas
// of "PaintingGame".
#include "engine/core/GameObject.h"
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class PaintingGameLevelSelectManager : public OmrikSingleton<PaintingGameLevelSelectManager> {
 public:
  // Destroys the gallery's own object.
  void Exit() { engine::GameObject::Destroy(&gameObject()); }
};

class PaintingGameManager : public OmrikSingleton<PaintingGameManager> {};

}  // namespace OmrikVault
