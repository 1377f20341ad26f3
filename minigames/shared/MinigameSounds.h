#pragma once
// A game sound through the title's audio handler; nothing without an audio controller.
#include "services/audio/AudioController.h"
#include "services/audio/GameSFX.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

inline void PlayGameSound(GameSFX::SFX sound) {
  if (AudioController* audio = AudioController::Get())
    if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) handler->PlayFX(sound);
}

}  // namespace OmrikVault
