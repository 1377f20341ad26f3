#pragma once
// The reader's sounds: the realm's music when a realm book opens, and a pair of page-turn clips
// around each turn. Start and end clips pair by index, so a turn that began with start clip k
// ends with end clip k; the arrays must be of equal length (a missing end clip plays nothing).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace OmrikVault {

class StoryBookAudio : public engine::Component {
 public:
  std::vector<engine::AudioClipPtr> _PageFlipStartClips;
  std::vector<engine::AudioClipPtr> _PageFlipEndClips;
  int mCurrentAudioTrackIndex = 0;

  // The current realm's music; "AudioController.Get == null" without an audio controller.
  void PlayRealmSpecificAudio();
  // A random start clip at volume 1, remembered for the end of the turn.
  void PlayPageFlipStartClip();
  // The end clip of the last start clip's index at volume 1.
  void PlayPageFlipEndClip();

 private:
  bool mWarnedNoController = false;
};

}  // namespace OmrikVault
