#pragma once
// Skins a button: its normal picture and its pressed sprite are replaced by the bundle's sprites
// of the same names.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/skins/RealmUiBase.h"

namespace OmrikVault {

class RealmSpecificUiButton : public RealmSpecificUiBase {
 public:
  // Defaults to the button on the skin's own object.
  engine::Handle<engine::Button> Button;

  void Awake() override;
  void LoadRealmSpecificUi() override;
};

}  // namespace OmrikVault
