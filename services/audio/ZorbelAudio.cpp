#include "services/audio/ZorbelAudio.h"

#include "base/DebugUtils.h"

namespace OmrikVault {

void ZorbelSpecificAudio::PlayMusic(GameAudio::Music music) {
  if (music == mCurrentMusic) return;
  mCurrentMusic = music;
  DebugUtils::LogMessage(MessageFilter::Game, "PlayMusic( {0} )", music);
}

}  // namespace OmrikVault
