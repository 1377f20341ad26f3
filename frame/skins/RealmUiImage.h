#pragma once
// Skins a picture: its sprite is replaced by the bundle's sprite of the same name.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "frame/skins/RealmUiBase.h"

namespace OmrikVault {

class RealmSpecificUiImage : public RealmSpecificUiBase {
 public:
  // Defaults to the image on the skin's own object.
  engine::Handle<engine::Image> MainImage;

  void Awake() override;
  void LoadRealmSpecificUi() override;
};

}  // namespace OmrikVault
