#include "services/audio/components/ButtonSfx.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {

void PlayEffect(GameSFX::SFX key) {
  if (AudioController* audio = AudioController::Get())
    if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) handler->PlayFX(key);
}

}  // namespace

void ButtonSfx::Start() {
  if (mListener || !enabled()) return;
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Handle<ButtonSfx> self(this);
    mListener = button->onClick.AddListener([self] {
      if (ButtonSfx* s = self.Get()) s->PlaySfx();
    });
  }
}

void ButtonSfx::RemoveFromButton() {
  if (!mListener) return;
  if (auto* button = GetComponent<engine::Button>()) button->onClick.RemoveListener(*mListener);
  mListener.reset();
}

void ButtonSfx::OnDestroy() { RemoveFromButton(); }

void ButtonSfx::PlaySfx() { PlayEffect(_SfxType); }

void ToggleSfx::Start() {
  if (mListener) return;
  if (auto* toggle = GetComponent<engine::Toggle>()) {
    engine::Handle<ToggleSfx> self(this);
    mListener = toggle->onValueChanged.AddListener([self](bool state) {
      if (ToggleSfx* s = self.Get()) s->PlaySfx(state);
    });
  }
}

void ToggleSfx::OnDestroy() {
  if (!mListener) return;
  if (auto* toggle = GetComponent<engine::Toggle>()) toggle->onValueChanged.RemoveListener(*mListener);
  mListener.reset();
}

void ToggleSfx::PlaySfx(bool /*state*/) { PlayEffect(_SfxType); }

}  // namespace OmrikVault
