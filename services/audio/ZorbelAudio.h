#pragma once
// The product's audio handler: switches the music by id.
#include "engine/core/Component.h"
#include "services/audio/GameAudio.h"

namespace OmrikVault {

class ZorbelSpecificAudio : public engine::Component {
 public:
  // Switches the music; asking for the track that is already on does nothing.
  void PlayMusic(GameAudio::Music music);
  GameAudio::Music CurrentMusic() const { return mCurrentMusic; }
  void SetCurrentMusic(GameAudio::Music music) { mCurrentMusic = music; }

 private:
  GameAudio::Music mCurrentMusic = GameAudio::Music::None;
};

}  // namespace OmrikVault
