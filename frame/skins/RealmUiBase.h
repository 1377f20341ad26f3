#pragma once
// Base of the skin components: once, when the component starts and a loader is registered, it
// takes its look from the loaded skin bundle. A skin that finds no asset of the same name keeps
// the default look; a later change of bundle is not followed.
#include "engine/core/Component.h"

namespace OmrikVault {

class RealmSpecificUiBase : public engine::Component {
 public:
  virtual void LoadRealmSpecificUi() {}

  void Start() override;
};

}  // namespace OmrikVault
