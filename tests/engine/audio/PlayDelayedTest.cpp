/*
 * Steps an Engine by hand to check when a delayed start begins to play and what cancels it. The
 * checks in the test share one source and run in order, each starting from the state the last one
 * left.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// Without an audio system a source keeps its state: playing is what Play made it.
class PlayDelayedTest : public ::testing::Test {
 protected:
  PlayDelayedTest() {
    engine.CreateScene("Sound");
    source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::FromSamples("Beep", 1, 48000, std::vector<float>(48000, 0.1f)));
    engine.Step();
  }
  Engine engine;
  AudioSource* source = nullptr;
};

TEST_F(PlayDelayedTest, StartsAfterTheDelayAndAStopOrDisableDropsThePendingStart) {
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->playPending());
  // 0.4 s stays short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s and passes it.
  engine.StepSeconds(0.4);
  EXPECT_FALSE(source->isPlaying());
  engine.StepSeconds(0.2);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->playPending());

  source->Stop();
  source->PlayDelayed(0.5f);
  source->Stop();
  engine.StepSeconds(1);
  EXPECT_FALSE(source->isPlaying()) << "the stop dropped the pending start";

  source->PlayDelayed(0.5f);
  source->SetEnabled(false);
  // Enabled again before any time passes, so a start that was merely suspended would show within
  // the next second.
  source->SetEnabled(true);
  engine.StepSeconds(1);
  EXPECT_FALSE(source->isPlaying()) << "switching the source off dropped it";

  source->PlayDelayed(0);
  EXPECT_TRUE(source->isPlaying()) << "no delay plays at once";
}

}  // namespace
