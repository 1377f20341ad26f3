/*
 * Checks that an animation event sent to an object reaches its trigger and starts the assigned
 * audio source, and that a trigger whose source was destroyed stays quiet.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/anim/AnimationAudioSourceTrigger.h"

namespace {

TEST(AnimationAudioSourceTriggerTest, TheAnimationEventPlaysItsSourceAndAGoneSourceIsSkipped) {
  engine::Engine engine;
  engine::AudioSystem audio(engine);
  engine::GameObject* go = engine::GameObject::Create("Chest");
  auto* source = go->AddComponent<engine::AudioSource>();
  // 4800 samples at 48000 per second last 0.1 s, which the ten frames stepped below must outlast.
  source->SetClip(engine::AudioClip::FromSamples("thud", 1, 48000, std::vector<float>(4800, 0.1f)));
  auto* trigger = go->AddComponent<OmrikVault::AnimationAudioSourceTrigger>();
  trigger->_AudioSource = source;
  EXPECT_EQ(engine::AnimationEventReceiver::Send(*go, "NewEvent", {}), 1);
  EXPECT_TRUE(source->isPlaying());
  engine.StepFrames(10);  // a tenth of a second: done
  EXPECT_FALSE(source->isPlaying());

  engine::GameObject* other = engine::GameObject::Create("Other");
  trigger->_AudioSource = other->AddComponent<engine::AudioSource>();
  engine::GameObject::Destroy(other);
  // Destroy only takes effect at the end of a frame, so without this step the source would still
  // exist.
  engine.Step();
  trigger->NewEvent();  // nothing to play, no crash
}

}  // namespace
