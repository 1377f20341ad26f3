/*
 * Looks up an effect's source by id and passes it to the audio controller, which plays it alone or
 * with the music held down. An id that is absent or mapped to null is logged and skipped.
 */
#include "services/audio/OmrikAudioBase.h"

#include "base/DebugUtils.h"
#include "services/audio/AudioController.h"

namespace OmrikVault {

// The controller must be on the same object; without it, valid effect ids play nothing.
void OmrikAudioBase::Awake() { mAudioController = GetComponent<AudioController>(); }

engine::AudioSource* OmrikAudioBase::EffectSource(GameSFX::SFX key) const {
  auto it = mAudioSources.find(key);
  return it == mAudioSources.end() ? nullptr : it->second;
}

void OmrikAudioBase::PlayFX(GameSFX::SFX key) {
  engine::AudioSource* source = EffectSource(key);
  if (!source) {
    DebugUtils::LogWarning("No sound effect is set up for {0}", key);
    return;
  }
  if (mAudioController) mAudioController->PlaySFX(source);
}

void OmrikAudioBase::InterruptWithSFX(GameSFX::SFX key) {
  engine::AudioSource* source = EffectSource(key);
  if (!source) {
    DebugUtils::LogWarning("No sound effect is set up for {0}", key);
    return;
  }
  if (mAudioController) mAudioController->InterruptMusicForSFX(source);
}

}  // namespace OmrikVault
