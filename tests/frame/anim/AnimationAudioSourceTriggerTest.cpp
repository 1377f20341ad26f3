#include "frame/anim/AnimationAudioSourceTrigger.h"

#include <gtest/gtest.h>

#include "services/audio/AudioTestSupport.h"

namespace {

using AnimationAudioSourceTriggerTest = AudioTest;

TEST_F(AnimationAudioSourceTriggerTest, TheAnimationEventPlaysTheSource) {
  auto* source = Source("Door", Tone(200, 1, "creak"));
  auto* trigger = source->gameObject().AddComponent<OmrikVault::AnimationAudioSourceTrigger>();
  trigger->_AudioSource = source;
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(trigger->ReceiveAnimationEvent("NewEvent", {}));
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
