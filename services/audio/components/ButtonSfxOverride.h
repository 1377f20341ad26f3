#pragma once
// A realm's own click sound for a button: in that realm (or where no realm manager exists) it
// takes the place of the button's ButtonSfx and plays its clip on the one-shot pool. Every other
// listener of the button stays.
#include <optional>

#include "base/RealmID.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace OmrikVault {

class ButtonSfxOverride : public engine::Component {
 public:
  engine::AudioClipPtr _Sfx;
  RealmID _RealmOverride = RealmID::Hub;

  void Awake() override;
  void OnDestroy() override;
  void PlaySfx();
  bool applied() const { return mListener.has_value(); }

 private:
  std::optional<engine::EventToken> mListener;
};

}  // namespace OmrikVault
