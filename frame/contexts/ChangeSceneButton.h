#pragma once
// A button that changes to the context set on it.
#include "engine/core/Component.h"
#include "base/GameContextId.h"

namespace OmrikVault {

class ChangeSceneButton : public engine::Component {
 public:
  ::GameContextId GameContextId = ::GameContextId::MainMenu;

  // Adds the click handler to the button on this object.
  void Start() override;
};

}  // namespace OmrikVault
