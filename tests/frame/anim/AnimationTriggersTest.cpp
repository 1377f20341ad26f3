/*
 * Steps an engine to drive two components: one fires an animator trigger after waits drawn between
 * two bounds, the other raises an entry of its event list by the index that a clip event carries.
 * The results are seen from outside, through state entries logged by frame number and through
 * listeners that note which event was raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "frame/anim/AnimationEventTrigger.h"
#include "frame/anim/AnimationRandomTrigger.h"

using namespace engine;
using namespace OmrikVault;

namespace {

// Notes the frame of every entry into its state.
class EntryLog : public StateMachineBehaviour {
 public:
  explicit EntryLog(std::vector<std::int64_t>* frames) : frames_(frames) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override {
    frames_->push_back(Engine::Current()->time().frameCount);
  }

 private:
  // Borrowed, so the vector must stay alive for as long as the state can still be entered.
  std::vector<std::int64_t>* frames_;
};

TEST(AnimationRandomTrigger, EqualBoundsFireAtAFixedPeriod) {
  Engine engine;
  Scene& scene = engine.CreateScene("S");
  std::vector<std::int64_t> blinks;
  auto c = std::make_shared<AnimatorController>();
  c->AddTrigger("Blink");
  c->AddState("Idle");
  c->AddState("Blink", 0.1f).AddStateMachineBehaviour<EntryLog>(&blinks);
  c->AddAnyStateTransition("Blink").AddCondition(AnimatorConditionMode::If, "Blink");
  GameObject* go = scene.CreateObject("Eyes");
  go->AddComponent<Animator>(c);
  auto* trigger = go->AddComponent<AnimationRandomTrigger>();
  trigger->_AnimationTriggerString = "Blink";
  // With both bounds at 0.5 the range shrinks to one value, which takes chance out of the test.
  trigger->_MinAnimationTime = 0.5f;
  trigger->_MaxAnimationTime = 0.5f;
  // Six periods of 0.5 s fill 3.0 s; the other 0.05 s is slack for waits that end slightly late.
  engine.StepSeconds(3.05);
  ASSERT_EQ(blinks.size(), 6u);
  for (std::size_t i = 1; i < blinks.size(); ++i) EXPECT_EQ(blinks[i] - blinks[i - 1], blinks[1] - blinks[0]);
  // A wait can only end on a frame, so the measured period may differ from 0.5 s by about a frame.
  EXPECT_NEAR((blinks[1] - blinks[0]) * engine.frameStep(), 0.5f, 1.5f * engine.frameStep());
}

TEST(AnimationRandomTrigger, WaitsAreDrawnBetweenTheBounds) {
  Engine engine;
  Scene& scene = engine.CreateScene("S");
  auto* trigger = scene.CreateObject("Alone")->AddComponent<AnimationRandomTrigger>();
  trigger->_AnimationTriggerString = "Blink";
  trigger->_MinAnimationTime = 1;
  trigger->_MaxAnimationTime = 2;
  engine.Step();
  for (int i = 0; i < 20; ++i) {
    // Each call sets the timer back to zero and draws a new wait, so twenty calls sample the
    // range.
    trigger->SetNextTriggerTime();
    EXPECT_EQ(trigger->timer(), 0.0f);
    EXPECT_GE(trigger->nextAnimationTime(), 1.0f);
    EXPECT_LE(trigger->nextAnimationTime(), 2.0f);
  }
  // Without an animator on its object nothing is fired, and nothing fails.
  engine.StepSeconds(5);
}

TEST(AnimationEventTrigger, ClipEventInvokesTheEventAtItsIndex) {
  Engine engine;
  Scene& scene = engine.CreateScene("S");
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Show", 1.0f).AddEvent(0.25f, "EventTrigger", 1).AddEvent(0.5f, "EventTrigger", 5);
  GameObject* go = scene.CreateObject("Curtain");
  go->AddComponent<Animator>(c);
  auto* events = go->AddComponent<AnimationEventTrigger>();
  std::vector<int> raised;
  // The elements must exist before listeners are added by index. Two entries make index 1 valid
  // and index 5 out of range.
  events->Events.resize(2);
  events->Events[0].AddListener([&] { raised.push_back(0); });
  events->Events[1].AddListener([&] { raised.push_back(1); });
  engine.StepSeconds(1);
  EXPECT_EQ(raised, (std::vector<int>{1})) << "index 5 is outside the list and does nothing";
}

}  // namespace
