#include "services/audio/components/PlayerPositionalAudio.h"

#include "services/audio/AudioController.h"

namespace OmrikVault {

void PlayerPositionalAudio::Start() {
  if (AudioController* audio = AudioController::Get()) audio->SetActiveAudioListener(false);
}

void PlayerPositionalAudio::OnDestroy() {
  if (AudioController* audio = AudioController::Get()) audio->SetActiveAudioListener(true);
}

}  // namespace OmrikVault
