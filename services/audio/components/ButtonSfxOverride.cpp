#include "services/audio/components/ButtonSfxOverride.h"

#include "engine/ui/Button.h"
#include "services/audio/AudioController.h"
#include "services/audio/AudioHooks.h"
#include "services/audio/ZorbelAudio.h"
#include "services/audio/components/ButtonSfx.h"

namespace OmrikVault {

void ButtonSfxOverride::Awake() {
  std::optional<RealmID> realm = AudioHooks::CurrentRealm ? AudioHooks::CurrentRealm() : std::nullopt;
  if (realm && *realm != _RealmOverride) return;
  // The button's usual click sound gives way. Only its listener leaves the button: listeners
  // that other components have added keep working.
  if (auto* usual = GetComponent<ButtonSfx>()) {
    usual->RemoveFromButton();
    usual->SetEnabled(false);
  }
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Handle<ButtonSfxOverride> self(this);
    mListener = button->onClick.AddListener([self] {
      if (ButtonSfxOverride* s = self.Get()) s->PlaySfx();
    });
  }
}

void ButtonSfxOverride::OnDestroy() {
  if (!mListener) return;
  if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveListener(*mListener);
  mListener.reset();
}

void ButtonSfxOverride::PlaySfx() {
  if (AudioController* audio = AudioController::Get())
    if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) handler->PlayClip(_Sfx, 1.0f);
}

}  // namespace OmrikVault
