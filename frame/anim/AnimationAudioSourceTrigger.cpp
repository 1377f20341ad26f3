/*
 * Ties the clip's event to a method that plays the source, or does nothing when the handle is
 * empty.
 */
#include "frame/anim/AnimationAudioSourceTrigger.h"

namespace OmrikVault {

AnimationAudioSourceTrigger::AnimationAudioSourceTrigger() { AddAnimationEvent("NewEvent", [this] { NewEvent(); }); }

void AnimationAudioSourceTrigger::NewEvent() {
  if (engine::AudioSource* source = _AudioSource.Get()) source->Play();
}

}  // namespace OmrikVault
