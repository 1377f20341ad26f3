// An animation clip's "NewEvent" plays the trigger's audio source.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "frame/anim/AnimationAudioSourceTrigger.h"
#include "services/audio/AudioTestSupport.h"

using namespace OmrikVault;

namespace {

TEST_F(AudioTest, TheClipsNewEventPlaysTheTriggersSource) {
  engine::GameObject* go = engine::GameObject::Create("Door");
  auto* source = go->AddComponent<engine::AudioSource>();
  source->SetClip(Tone(200, 1, "creak"));
  auto* trigger = go->AddComponent<AnimationAudioSourceTrigger>();
  trigger->_AudioSource = source;
  EXPECT_TRUE(trigger->ReceiveAnimationEvent("NewEvent", {}));
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
