#pragma once
// Lets an animation clip play a sound: the clip's event "NewEvent" plays _AudioSource.
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class AnimationAudioSourceTrigger : public engine::Component, public engine::AnimationEventReceiver {
 public:
  AnimationAudioSourceTrigger();

  void NewEvent();

  engine::Handle<engine::AudioSource> _AudioSource;
};

}  // namespace OmrikVault
