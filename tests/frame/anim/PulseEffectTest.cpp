#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "frame/anim/PulseAnimation.h"
#include "frame/anim/PulseButtonEffect.h"
#include "frame/anim/PulseEffect.h"

using namespace engine;
using namespace OmrikVault;

namespace {

class PulseEffectTest : public ::testing::Test {
 protected:
  // Steps the frames and returns the largest x scale of the transform seen after each.
  float LargestOver(int frames, const Transform& t) {
    float largest = 0;
    for (int i = 0; i < frames; ++i) {
      engine.Step();
      largest = std::max(largest, t.localScale().x);
    }
    return largest;
  }

  Engine engine;
  Scene& scene = engine.CreateScene("S");
};

// A pulse time of 0 with paused frames (zero delta) divided 0 by 0: the scale became NaN for good.
TEST_F(PulseEffectTest, AZeroPulseTimeOnPausedFramesKeepsTheScaleANumber) {
  GameObject* go = scene.CreateObject("Star");
  go->transform().SetLocalScale(Vector3(2, 2, 2));
  auto* pulse = go->AddComponent<PulseEffect>();
  pulse->_PulseTime = 0;
  pulse->_StartWithPulse = true;
  engine.SetTimeScale(0);
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_FALSE(std::isnan(go->transform().localScale().x));
  engine.SetTimeScale(1);
  for (int i = 0; i < 120; ++i) engine.Step();
  EXPECT_GE(go->transform().localScale().x, 2.0f);
  EXPECT_LE(go->transform().localScale().x, 2.2f + 1e-5f);
}

TEST_F(PulseEffectTest, PulsesAfterEachWaitAndReturnsToItsSize) {
  GameObject* go = scene.CreateObject("Star");
  go->transform().SetLocalScale(Vector3(2, 2, 2));
  auto* pulse = go->AddComponent<PulseEffect>();
  pulse->_PulseWaitTime = 0.5f;
  // Waiting the first half second: nothing moves.
  EXPECT_EQ(LargestOver(29, go->transform()), 2.0f);
  // Then half the pulse time out to 10 % larger, half back.
  EXPECT_FLOAT_EQ(LargestOver(15, go->transform()), 2.2f);
  EXPECT_EQ(pulse->currentPulseState(), PulseEffect::PulseState::Waiting);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 2.0f);
  EXPECT_FLOAT_EQ(LargestOver(40, go->transform()), 2.2f) << "and again after the next wait";
}

TEST_F(PulseEffectTest, ManualModeWaitsForPulseAndPulsesOnce) {
  GameObject* go = scene.CreateObject("Star");
  auto* pulse = go->AddComponent<PulseEffect>();
  pulse->_ManualPulse = true;
  EXPECT_EQ(LargestOver(300, go->transform()), 1.0f);
  pulse->Pulse();
  EXPECT_FLOAT_EQ(LargestOver(30, go->transform()), 1.1f);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1.0f);
  EXPECT_EQ(LargestOver(300, go->transform()), 1.0f) << "exactly one pulse";
}

TEST_F(PulseEffectTest, ButtonPulseFollowsItsButton) {
  GameObject* go = scene.CreateObject("Play");
  auto* button = go->AddComponent<Button>();
  auto* pulse = go->AddComponent<PulseButtonEffect>();
  pulse->_PulseWaitTime = 0.1f;
  pulse->_StartWithPulse = true;
  engine.StepFrames(3);  // part way out
  EXPECT_GT(go->transform().localScale().x, 1.0f);

  button->SetEnabled(false);
  engine.Step();
  EXPECT_EQ(go->transform().localScale(), Vector3::one) << "back to its smallest size";
  EXPECT_FALSE(pulse->pulseEnabled());
  EXPECT_EQ(LargestOver(60, go->transform()), 1.0f);

  button->SetEnabled(true);
  engine.Step();
  EXPECT_TRUE(pulse->pulseEnabled());
  EXPECT_FLOAT_EQ(LargestOver(60, go->transform()), 1.1f);

  // Once pressed it no longer follows the button and keeps the scale it had.
  engine.StepFrames(1);
  pulse->OnTouch();
  const Vector3 kept = go->transform().localScale();
  button->SetEnabled(false);
  engine.StepFrames(60);
  EXPECT_EQ(go->transform().localScale().x, kept.x);
}

TEST_F(PulseEffectTest, ResetOnEnableTakesTheSizeAgain) {
  GameObject* go = scene.CreateObject("Star");
  auto* pulse = go->AddComponent<PulseEffect>();
  pulse->_ResetOnEnable = true;
  pulse->_PulseWaitTime = 0.1f;
  engine.Step();
  go->SetActive(false);
  go->transform().SetLocalScale(Vector3(3, 3, 3));
  go->SetActive(true);
  EXPECT_EQ(pulse->minSize(), Vector3(3, 3, 3));
  EXPECT_FLOAT_EQ(pulse->maxSize().x, 3.3f);
}

TEST_F(PulseEffectTest, PulseAnimationPingPongsWithTheTimeSinceStart) {
  GameObject* go = scene.CreateObject("Glow");
  GameObject* target = scene.CreateObject("Target");
  auto* anim = go->AddComponent<PulseAnimation>();
  anim->MinScale = 1;
  anim->MaxScale = 2;
  anim->SetTransformToScale(&target->transform());
  engine.StepFrames(31);  // the 31st frame starts at half a second
  EXPECT_NEAR(target->transform().localScale().x, 1.5f, 1e-4f);
  engine.StepFrames(30);  // one second: the top
  EXPECT_NEAR(target->transform().localScale().y, 2.0f, 1e-4f);
  engine.StepFrames(60);  // two seconds: back to the bottom
  EXPECT_NEAR(target->transform().localScale().z, 1.0f, 1e-4f);
}

}  // namespace
