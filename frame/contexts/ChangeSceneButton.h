#pragma once
// A button that changes to the context set on it.
#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "base/GameContextId.h"

namespace OmrikVault {

class ChangeSceneButton : public engine::Component {
 public:
  ::GameContextId GameContextId = ::GameContextId::MainMenu;

  // Adds the click handler to the button on this object; it goes with this component.
  void Start() override;

 private:
  engine::Subscription mClick;
};

}  // namespace OmrikVault
