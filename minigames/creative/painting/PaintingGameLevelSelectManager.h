#pragma once
// The gallery's manager as the canvas meets it: the picture chosen (its index, resource path
// and realm), handed over when the canvas starts, which then destroys the gallery's object.
#include <string>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/core/GameObject.h"

namespace OmrikVault {

class PaintingGameLevelSelectManager : public OmrikSingleton<PaintingGameLevelSelectManager> {
 public:
  int LevelIndex = 0;
  std::string LevelPath;
  RealmID Realm = RealmID::Hub;

  // Destroys the gallery's own object.
  void Exit() { engine::GameObject::Destroy(&gameObject()); }
};

}  // namespace OmrikVault
