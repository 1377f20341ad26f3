#include "services/audio/components/AudioAnimatorList.h"

#include "base/DebugUtils.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace OmrikVault {

std::optional<AudioAnimatorList::SoundData> AudioAnimatorList::GetSoundDataForAnimatorTrigger(std::string_view triggerName) const {
  for (const SoundData& entry : Data)
    if (entry.AnimatorTrigger == triggerName) return entry;
  return std::nullopt;
}

void PlayAudioOnEnteredAnimationStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  engine::GameObject& animated = animator.gameObject();
  Script = animated.GetComponent<AudioAnimatorList>();
  std::optional<AudioAnimatorList::SoundData> data;
  if (AudioAnimatorList* list = Script.Get()) data = list->GetSoundDataForAnimatorTrigger(TriggerNameToPlay);
  if (!data) {
    DebugUtils::LogError("{0}", "No sound data for trigger '" + TriggerNameToPlay +
                         "'. Make sure this name exists in AudioAnimatorList and that there is a trigger in '" +
                         animated.name() + "' Animator");
    return;
  }
  if (auto* source = animated.GetComponent<engine::AudioSource>()) {
    source->SetLoop(data->ShouldLoop);
    source->SetClip(data->Clip);
    source->Play();
  }
}

void PlayAudioOnEnteredAnimationStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
  if (auto* source = animator.gameObject().GetComponent<engine::AudioSource>()) source->Stop();
}

}  // namespace OmrikVault
