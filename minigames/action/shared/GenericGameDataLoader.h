#pragma once
// A minigame scene's loader of design data for a realm (given by its member name).
#include <string_view>

#include "engine/core/Component.h"

namespace OmrikVault {

class GenericGameDataLoader : public engine::Component {
 public:
  virtual void LoadGameData(std::string_view realmId) = 0;
};

}  // namespace OmrikVault
