#pragma once
// Sounds of animation states: AudioAnimatorList holds a table of clips by trigger name on an
// animated object, and the state behaviour plays the entry of its trigger name on the object's
// audio source while its state plays.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class AudioAnimatorList : public engine::Component {
 public:
  struct SoundData {
    std::string AnimatorTrigger;
    engine::AudioClipPtr Clip;
    bool ShouldLoop = false;
  };

  std::vector<SoundData> Data;

  // The first entry whose trigger name is exactly `triggerName`.
  std::optional<SoundData> GetSoundDataForAnimatorTrigger(std::string_view triggerName) const;
};

class PlayAudioOnEnteredAnimationStateBehaviour : public engine::StateMachineBehaviour {
 public:
  std::string TriggerNameToPlay;
  engine::Handle<AudioAnimatorList> Script;

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace OmrikVault
