#pragma once
// Small components of the realm scenes: TriggerChangeRealm sets the current realm from a button
// or animation event (and marks an activity trigger point whose Play goes to the event realm);
// RealmTag marks an object with a realm; the rest are data holders the scenes carry.
#include <vector>

#include "base/RealmID.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/Texture2D.h"

namespace OmrikVault {

class TriggerChangeRealm : public engine::Component {
 public:
  RealmID _RealmdId = RealmID::Hub;
  void ChangeRealm();
  void BackToHub();
};

class RealmTag : public engine::Component {
 public:
  RealmID RealmId = RealmID::Hub;
};

struct RealmColors {
  std::vector<engine::Color32> Colors;
};

struct RealmImages {
  std::vector<engine::Texture2DPtr> Textures;
};

class RealmStoryBookController : public engine::Component {};

}  // namespace OmrikVault
