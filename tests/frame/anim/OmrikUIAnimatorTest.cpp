/*
 * Runs the UI animator frame by frame and checks what its effects write to transforms and images,
 * when they end and when they call back. The fixture holds one engine, scene and animator; a test
 * makes transforms, starts effects on them and steps the engine. Effects are listed in start order
 * but stepped newest first, so when two share a transform the older one writes last. An effect
 * ends in the step that finds its time already at its length, which is one step after the time got
 * there, and the step counts allow for that.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"
#include "frame/anim/Ease.h"
#include "frame/anim/OmrikUIAnimationEffectIntermittentPulse.h"
#include "frame/anim/OmrikUIAnimationEffectWiggle.h"
#include "frame/anim/OmrikUIAnimator.h"

using namespace engine;
using namespace OmrikVault;

namespace {

using Dir = OmrikUIAnimationEffectMoveOffscreen::UIMoveDirection;

// Vector3's == allows a small distance; the ends of the tweens are written exactly.
#define EXPECT_VEC_EXACT(a, b)      \
  do {                              \
    const Vector3 va = (a);         \
    const Vector3 vb = (b);         \
    EXPECT_EQ(va.x, vb.x);          \
    EXPECT_EQ(va.y, vb.y);          \
    EXPECT_EQ(va.z, vb.z);          \
  } while (0)

class OmrikUIAnimatorTest : public ::testing::Test {
 protected:
  // The screen size is not part of the fixture, and one test sets it to 800 by 600, so each test
  // starts from the reset state.
  void SetUp() override { Screen::Reset(); }

  Transform* Make(const char* name, Vector3 position = {}) {
    GameObject* go = scene.CreateObject(name);
    go->transform().SetPosition(position);
    return &go->transform();
  }
  float dt() const { return engine.frameStep(); }
  // The number of steps an effect of that length runs before the one that ends it: the frame
  // time is summed in single precision, as the effects sum it.
  int StepsToReach(float length) const {
    // Dividing length by the frame time could be one step off, because the rounding errors of the
    // sum add up. A length of 0 gives 0 steps.
    float t = 0;
    int n = 0;
    while (t < length) {
      t += dt();
      ++n;
    }
    return n;
  }

  // The order of these members matters: the scene is made by the engine and the animator's object
  // by the scene, so the engine must be built first and is destroyed last.
  Engine engine;
  Scene& scene = engine.CreateScene("S");
  OmrikUIAnimator* animator = scene.CreateObject("Animator")->AddComponent<OmrikUIAnimator>();
  std::vector<std::string> log;
};

TEST_F(OmrikUIAnimatorTest, SmoothTransitionEndsExactlyAtTheTargetAndCallsBackOnce) {
  Transform* card = Make("Card", {10, 20, 0});
  const Vector3 target(110, -30, 0);
  int calls = 0;
  animator->PlaySmoothTransition(card, 0.2f, target, [&] { ++calls; }, eEaseType::Exponential);

  engine.Step();
  // The first step already counts one frame of time, so the fraction is dt / 0.2 and not 0.
  const float k = dt() / 0.2f;
  const Vector3 first = card->position();
  EXPECT_NEAR(first.x, 10 + 100 * Ease::Out(k, eEaseType::Exponential), 1e-3f);
  EXPECT_NEAR(first.y, 20 - 50 * Ease::Out(k, eEaseType::Exponential), 1e-3f);

  // The step at whose start the time has reached the length is the one that ends it.
  const int running = StepsToReach(0.2f);
  // One step is done, so running - 1 more bring the time up to 0.2 s with the effect still alive.
  // Only the step after these writes the target and calls back.
  engine.StepFrames(running - 1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(animator->RunningCount(), 1);
  engine.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_VEC_EXACT(card->position(), target);
  EXPECT_EQ(animator->RunningCount(), 0);
  engine.StepFrames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(OmrikUIAnimatorTest, NewerEffectsAreSteppedFirstAndCallbacksRunInThatOrder) {
  // Two transitions of the same transform: the older one is stepped last each frame, so its
  // value is the one that stays.
  Transform* card = Make("Card");
  animator->PlaySmoothTransition(card, 0.5f, {100, 0, 0}, [&] { log.push_back("older"); });
  animator->PlaySmoothTransition(card, 0.5f, {0, 100, 0}, [&] { log.push_back("newer"); });
  for (int i = 0; i < 10; ++i) {
    engine.Step();
    EXPECT_GT(card->position().x, 0.0f);
    // The newer transition raises y, but within the same step the older one writes its own path
    // over it, and that path stays at y = 0.
    EXPECT_EQ(card->position().y, 0.0f);
  }
  engine.StepSeconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"newer", "older"}));
  EXPECT_EQ(card->position(), Vector3(100, 0, 0));
}

TEST_F(OmrikUIAnimatorTest, EffectStartedByACallbackWaitsForTheNextFrame) {
  Transform* a = Make("A");
  Transform* b = Make("B");
  // A length of 0 is reached before any time has passed, so the first step writes the target and
  // calls back. Other tests use this to get a callback at a known moment.
  animator->PlaySmoothTransition(a, 0, {5, 0, 0}, [&] {
    animator->PlaySmoothTransition(b, 0.5f, {0, 50, 0}, [] {});
  });
  engine.Step();
  EXPECT_EQ(a->position(), Vector3(5, 0, 0));
  EXPECT_EQ(b->position(), Vector3(0, 0, 0)) << "not stepped in the frame it was started";
  EXPECT_EQ(animator->RunningCount(), 1);
  engine.Step();
  EXPECT_GT(b->position().y, 0.0f);
}

TEST_F(OmrikUIAnimatorTest, StopsRemoveWithoutCallingBackAndLeaveTheTransform) {
  Transform* card = Make("Card");
  animator->PlaySmoothTransition(card, 0.5f, {100, 0, 0}, [&] { log.push_back("older"); });
  animator->PlaySmoothTransition(card, 0.5f, {0, 100, 0}, [&] { log.push_back("newer"); });
  engine.StepFrames(3);
  const Vector3 at = card->position();
  animator->StopTransition(card);
  EXPECT_EQ(card->position(), at);
  EXPECT_EQ(animator->RunningCount(), 1);
  // With the older transition gone nothing overwrites the newer one's values, so the card now ends
  // at the newer target.
  engine.StepSeconds(1);
  EXPECT_EQ(log, (std::vector<std::string>{"newer"})) << "only the older transition was removed";
  EXPECT_EQ(card->position(), Vector3(0, 100, 0));

  // Bounce and pulse: the oldest one of that transform only. Wiggle: all of that transform.
  Transform* other = Make("Other");
  animator->PlayBounceAnim(card, 1, 2, 3, [&] { log.push_back("bounce"); });
  animator->PlayBounceAnim(card, 1, 2, 3);
  animator->PlayIntermittentPulse(card, 1, 1, 1);
  animator->PlayIntermittentPulse(card, 1, 1, 1);
  animator->PlayWiggle(card, 0.1f, 1, 1, 10);
  animator->PlayWiggle(other, 0.1f, 1, 1, 10);
  animator->PlayWiggle(card, 0.1f, 1, 1, 10);
  // Seven effects run at this point: two bounces, two pulses and three wiggles. The stops remove
  // one bounce, one pulse and both of the card's wiggles, which leaves three in start order.
  animator->StopBounce(card);
  animator->StopPulse(card);
  animator->StopWiggle(card);
  animator->StopBounce(other);  // nothing of that kind on it
  ASSERT_EQ(animator->RunningCount(), 3);
  EXPECT_TRUE(animator->GetAnims()[0]->Targets(card));   // the second bounce
  EXPECT_TRUE(animator->GetAnims()[1]->Targets(card));   // the second pulse
  EXPECT_TRUE(animator->GetAnims()[2]->Targets(other));  // the other object's wiggle
  // The one entry is "newer" from the first half; the removed bounce had a callback that must not
  // have run.
  EXPECT_EQ(log.size(), 1u) << "no stop calls back";
}

TEST_F(OmrikUIAnimatorTest, AStopCalledBackDuringTheWalkSkipsTheStoppedEffect) {
  Transform* card = Make("Card");
  Transform* bobbing = Make("Bobbing", {0, 0, 0});
  engine.Step();  // from here on the time since start, and so the bounce's height, is above zero
  animator->PlayBounceAnim(bobbing, 1, 1, 50);  // older: stepped after the transition
  // Being newer, the transition calls back before the bounce has its turn in the same step. If the
  // stopped bounce were still stepped, y would rise above 0.
  animator->PlaySmoothTransition(card, 0, {1, 1, 1}, [&] { animator->StopBounce(bobbing); });
  engine.Step();
  EXPECT_EQ(bobbing->position().y, 0.0f);
  EXPECT_EQ(animator->RunningCount(), 0);
}

TEST_F(OmrikUIAnimatorTest, ACallbackThatDestroysTheAnimatorEndsTheWalk) {
  Transform* card = Make("Card");
  // Older than the effect below, so it is still waiting for its turn when the animator is
  // destroyed.
  animator->PlaySmoothTransition(card, 0.5f, {100, 0, 0}, [&] { log.push_back("never"); });
  animator->PlaySmoothTransition(card, 0, {1, 0, 0}, [&] {
    log.push_back("destroy");
    // Immediate destruction removes the animator while its own walk is still on the call stack, so
    // the walk must notice this before it goes on to the next effect.
    GameObject::DestroyImmediate(&animator->gameObject());
  });
  engine.StepFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"destroy"}));
  // The fixture's animator pointer is dangling from here on, so the check goes through Get().
  EXPECT_EQ(OmrikUIAnimator::Get(), nullptr);
}

TEST_F(OmrikUIAnimatorTest, AThrowingCallbackIsLoggedOnceAndTheAnimatorGoesOn) {
  Transform* card = Make("Card");
  Transform* other = Make("Other");
  engine::LogCapture captured;
  animator->PlaySmoothTransition(other, 0.5f, {0, 100, 0}, [&] { log.push_back("other done"); });
  animator->PlaySmoothTransition(card, 0, {1, 0, 0}, [&]() -> void { throw std::runtime_error("no such label"); });
  // Three steps give a failing callback the chance to run again. One log entry and one running
  // effect show that the effect was removed in spite of the exception.
  engine.StepFrames(3);
  EXPECT_EQ(captured.Count("an animation's callback failed (no such label)"), 1);
  EXPECT_EQ(animator->RunningCount(), 1);
  EXPECT_GT(other->position().y, 0.0f);

  // Later effects still run: nothing is left frozen.
  animator->PlaySmoothTransition(card, 0.1f, {50, 0, 0}, [&] { log.push_back("card done"); });
  engine.StepSeconds(1);
  EXPECT_EQ(card->position(), Vector3(50, 0, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"card done", "other done"}));
  EXPECT_EQ(captured.Count("callback failed"), 1);
}

// Every effect whose object is freed ends at its next step without touching it; those with a
// callback call it once.
TEST_F(OmrikUIAnimatorTest, EffectsOfAFreedObjectComplete) {
  struct Kind {
    const char* name;
    // One common signature lets a single loop start every kind; the lambdas fix the remaining
    // arguments.
    std::function<void(OmrikUIAnimator&, Transform*, std::function<void()>)> play;
  };
  const Kind kinds[] = {
      {"pop-in", [](auto& a, Transform* t, auto cb) { a.PlayPopInAnim(t, 1, Vector3::one, cb); }},
      {"pop-out", [](auto& a, Transform* t, auto cb) { a.PlayPopOutAnim(t, 1, Vector3::zero, cb); }},
      {"alpha", [](auto& a, Transform* t, auto cb) { a.PlayAlphaAnim(t, 1, 0, cb); }},
      {"bounce", [](auto& a, Transform* t, auto cb) { a.PlayBounceAnim(t, 1, 1, 1, cb); }},
      {"burst-in", [](auto& a, Transform* t, auto cb) { a.PlayBurstIn(t, 1, Vector3::one, cb); }},
      {"transition", [](auto& a, Transform* t, auto cb) { a.PlaySmoothTransition(t, 1, Vector3::one, cb); }},
      {"swipe", [](auto& a, Transform* t, auto cb) { a.PlaySpecificTranslations(t, 1, Vector3::one, 2, cb); }},
      {"offscreen", [](auto& a, Transform* t, auto cb) { a.PlayMoveOffscreenAnim(t, Dir::Up, 1, eEaseType::Cubic, cb); }},
  };
  // One counter for each kind, so that a double call on one cannot hide a missing call on another.
  int calls[std::size(kinds)] = {};
  std::vector<GameObject*> objects;
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    GameObject* go = scene.CreateObject(kinds[i].name);
    // Without an image the alpha effect would complete in its first step, long before its object
    // is freed.
    go->AddComponent<Image>();
    objects.push_back(go);
    // i is copied because the callback runs after the loop has moved on, while calls is shared by
    // reference.
    kinds[i].play(*animator, &go->transform(), [&calls, i] { ++calls[i]; });
  }
  GameObject* quiet = scene.CreateObject("quiet");
  animator->PlayIntermittentPulse(&quiet->transform(), 1, 1, 1);
  animator->PlayIntermittentVerticalStretch(&RectTransform::Ensure(*quiet), 1, 1);
  animator->PlaySpecificPulses(&quiet->transform(), 1, 3);
  animator->PlayWiggle(&quiet->transform(), 1, 1, 1, 10);
  engine.StepFrames(2);
  for (GameObject* go : objects) GameObject::Destroy(go);
  GameObject::Destroy(quiet);
  engine.Step();  // freed at the end of this frame
  // Eight effects with a callback and four without. All are still running because the objects
  // existed while this frame was stepped; the next step finds them gone.
  EXPECT_EQ(animator->RunningCount(), 12);
  engine.Step();
  EXPECT_EQ(animator->RunningCount(), 0);
  for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(calls[i], 1) << kinds[i].name;
}

TEST_F(OmrikUIAnimatorTest, AlphaWithoutAnImageCompletesAndFadesAChildImage) {
  Transform* bare = Make("Bare");
  int calls = 0;
  // There is no image on this object or below it, so the effect completes in one step although its
  // length is 1 s.
  animator->PlayAlphaAnim(bare, 1, 0, [&] { ++calls; });
  engine.Step();
  EXPECT_EQ(calls, 1);

  Transform* panel = Make("Panel");
  GameObject* child = scene.CreateObject("Picture", panel);
  Image* image = child->AddComponent<Image>();
  animator->PlayAlphaAnim(panel, 0.5f, 0.25f, [&] { ++calls; });
  engine.Step();
  // Alpha goes from 1 to 0.25, a distance of 0.75, and one frame is dt / 0.5 of the way.
  EXPECT_NEAR(image->color().a, 1 - 0.75f * Ease::Out(dt() / 0.5f, eEaseType::Quadratic), 1e-6f);
  engine.StepSeconds(1);
  EXPECT_EQ(image->color().a, 0.25f);
  EXPECT_EQ(calls, 2);
}

TEST_F(OmrikUIAnimatorTest, PopInOvershootsAndPopOutStaysOnItsSideOfTheTarget) {
  Transform* in = Make("In");
  in->SetLocalScale(Vector3::zero);
  Transform* out = Make("Out");
  animator->PlayPopInAnim(in, 0.5f, Vector3::one);
  animator->PlayPopOutAnim(out, 0.5f, Vector3::zero);
  // The starting values are chosen so that a scale seen in the loop can replace them: 0 for the
  // maxima, and for the minimum 1, which is above the target of 0.
  float largestIn = 0, largestOut = 0, smallestOut = 1;
  for (int i = 0; i < 40; ++i) {
    engine.Step();
    largestIn = std::max(largestIn, in->localScale().x);
    largestOut = std::max(largestOut, out->localScale().x);
    smallestOut = std::min(smallestOut, out->localScale().x);
  }
  EXPECT_GT(largestIn, 1.05f) << "the elastic overshoot is kept";
  // The scale goes from 1 to 0 as 1 - In(k), so Back's dip below zero turns into growth: about
  // -0.080 at k = 0.3 gives a scale near 1.08.
  EXPECT_GT(largestOut, 1.0f) << "In Back first grows a little";
  EXPECT_GE(smallestOut, 0.0f) << "and never passes the target";
  EXPECT_VEC_EXACT(in->localScale(), Vector3::one);
  EXPECT_VEC_EXACT(out->localScale(), Vector3::zero);
}

TEST_F(OmrikUIAnimatorTest, MoveOffscreenGoesOneScreenAway) {
  ASSERT_TRUE(Screen::SetResolution(800, 600));
  struct Case {
    Dir direction;
    Vector3 end;
  };
  // The offset is a whole screen, added to the start (10, 20): up is 20 + 600 = 620 and left is 10
  // - 800 = -790. The unlisted direction 7 ends at the origin, not at its start.
  const Case cases[] = {{Dir::Up, {10, 620, 0}},
                        {Dir::Down, {10, -580, 0}},
                        {Dir::Left, {-790, 20, 0}},
                        {Dir::Right, {810, 20, 0}},
                        {static_cast<Dir>(7), {0, 0, 0}}};
  std::vector<Transform*> moved;
  for (const Case& c : cases) {
    moved.push_back(Make("Moved", {10, 20, 0}));
    animator->PlayMoveOffscreenAnim(moved.back(), c.direction, 0.25f, eEaseType::Circular);
  }
  engine.StepSeconds(0.5);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_VEC_EXACT(moved[i]->position(), cases[i].end);
  }
}

TEST_F(OmrikUIAnimatorTest, SwipeHintFadesOnTheUnitScaleAndRepeats) {
  GameObject* hand = scene.CreateObject("Hand");
  Image* image = hand->AddComponent<Image>();
  hand->transform().SetPosition({0, 0, 0});
  int calls = 0;
  animator->PlaySpecificTranslations(&hand->transform(), 0.5f, {100, 0, 0}, 2, [&] { ++calls; });

  engine.Step();
  // The fade lasts 0.2 s and the slide 0.5 s, so the same frame is a different fraction of each.
  const float k = dt() / 0.2f;
  EXPECT_NEAR(image->color().a, 1 - Ease::Out(k, eEaseType::Quintic), 1e-6f);
  EXPECT_GT(image->color().a, 0.0f);
  EXPECT_LT(image->color().a, 1.0f);
  EXPECT_NEAR(hand->transform().position().x, 100 * Ease::Out(dt() / 0.5f, eEaseType::Exponential), 1e-3f);
  engine.StepSeconds(0.25);  // past the fade, still sliding
  EXPECT_EQ(image->color().a, 0.0f);
  EXPECT_GT(hand->transform().position().x, 50.0f);

  // Back at the start and opaque while it waits, then a second slide, then the end.
  engine.StepSeconds(0.35);
  // About 0.62 s have passed: the first slide ended at 0.5 s and the pause before the second has
  // begun.
  EXPECT_EQ(image->color().a, 1.0f);
  EXPECT_EQ(hand->transform().position(), Vector3(0, 0, 0));
  engine.StepSeconds(0.7);  // into the second slide, past its fade
  EXPECT_EQ(image->color().a, 0.0f);
  // About 1.3 s have passed and one slide is complete, so the callback belongs to the whole hint
  // and not to each slide.
  EXPECT_EQ(calls, 0);
  engine.StepSeconds(0.8);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(image->color().a, 1.0f);
  EXPECT_EQ(hand->transform().position(), Vector3(0, 0, 0));
}

TEST_F(OmrikUIAnimatorTest, SpecificPulsesTakeAboutEightTenthsOfASecondEachAndEndAtTheStart) {
  // A count of 0 is expected to behave just like 1: one full pulse with the same number of steps.
  for (int pulses : {1, 0}) {
    Transform* button = Make("Button");
    button->SetLocalScale(Vector3::one);
    animator->PlaySpecificPulses(button, 1.0f, pulses);
    float largest = 0;
    int steps = 0;
    // The limit turns an effect that never ends into a failed step count instead of an endless
    // loop.
    while (animator->RunningCount() > 0 && steps < 200) {
      engine.Step();
      ++steps;
      largest = std::max(largest, button->localScale().x);
    }
    // Two halves of 0.4 s, each with the step that ends it.
    EXPECT_EQ(steps, 2 * (StepsToReach(0.4f) + 1)) << pulses;
    EXPECT_FLOAT_EQ(largest, 1.1f) << pulses;
    EXPECT_VEC_EXACT(button->localScale(), Vector3::one);
  }
}

TEST_F(OmrikUIAnimatorTest, IntermittentPulseCyclesBackToItsScale) {
  Transform* icon = Make("Icon");
  icon->SetLocalScale(Vector3(2, 2, 2));
  animator->PlayIntermittentPulse(icon, 2.0f, 1.0f, 0.5f);
  std::vector<float> seen;
  // One cycle is 0.5 s of waiting and 1 s of motion. The hundred steps must cover it and stop in
  // the next wait, so this count and the indices below depend on the engine's frame step.
  for (int i = 0; i < 100; ++i) {
    engine.Step();
    seen.push_back(icon->localScale().x);
  }
  // Waiting 0.5 s, then 0.4 + 0.1 + 0.1 + 0.4 s of motion down to 0.99 of the scale and back.
  EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 2.0f * 0.99f);
  EXPECT_EQ(seen[20], 2.0f) << "still waiting";
  EXPECT_LT(seen[50], 2.0f);
  EXPECT_EQ(seen.back(), 2.0f);
  EXPECT_EQ(animator->RunningCount(), 1) << "it runs until stopped";

  // A fixed seed makes the drawn pause the same on every run.
  engine::Random::Shared().Seed(7);
  // A negative last argument asks for a random pause, which must lie between 2 and 5 s.
  animator->PlayIntermittentPulse(icon, 1, 1, -1);
  // The newest effect is at the back of the list, behind the first pulse that is still running.
  auto* randomised = dynamic_cast<OmrikUIAnimationEffectIntermittentPulse*>(animator->GetAnims().back().get());
  ASSERT_NE(randomised, nullptr);
  EXPECT_GE(randomised->mTimeBetweenPulses, 2.0f);
  EXPECT_LE(randomised->mTimeBetweenPulses, 5.0f);
}

TEST_F(OmrikUIAnimatorTest, VerticalStretchChangesOnlyTheHeight) {
  RectTransform* bar = RectTransform::CreateObject("Bar");
  bar->transform().SetLocalScale(Vector3(1, 2, 1));
  animator->PlayIntermittentVerticalStretch(bar, 0.2f, 0.1f);
  float tallest = 0;
  for (int i = 0; i < 10; ++i) engine.Step();
  // Width and depth are changed while the effect runs. An effect that wrote back a whole scale
  // remembered from its start would return them to 1. The height is passed through unchanged so as
  // not to disturb the stretch.
  bar->transform().SetLocalScale(Vector3(3, bar->transform().localScale().y, 5));
  for (int i = 0; i < 25; ++i) {
    engine.Step();
    tallest = std::max(tallest, bar->transform().localScale().y);
    EXPECT_EQ(bar->transform().localScale().x, 3.0f);
    EXPECT_EQ(bar->transform().localScale().z, 5.0f);
  }
  // The peak is 1.2 times the starting height of 2.
  EXPECT_FLOAT_EQ(tallest, 2.4f);
  EXPECT_EQ(bar->transform().localScale().y, 2.0f);
}

TEST_F(OmrikUIAnimatorTest, WiggleSwingsSideToSideAndSettlesHome) {
  Transform* bell = Make("Bell");
  animator->PlayWiggle(bell, 0.1f, 0.1f, 1, 10);
  auto* wiggle = dynamic_cast<OmrikUIAnimationEffectWiggle*>(animator->GetAnims().back().get());
  ASSERT_NE(wiggle, nullptr);
  using State = OmrikUIAnimationEffectWiggle::WiggleState;
  // The ends of the swings are written exactly: record the sides they reach, in order, until
  // the wiggle waits again.
  std::vector<int> ends;
  for (int i = 0; i < 60; ++i) {
    engine.Step();
    // The signed difference from 0 makes a turn to the other side negative, so 350 degrees reads
    // as -10 and the sign tells the sides apart.
    const float z = Mathf::DeltaAngle(0, bell->eulerAngles().z);
    const int side = std::fabs(z - 10) < 1e-3f ? 1 : std::fabs(z + 10) < 1e-3f ? -1 : 0;
    // Angles between the two ends give 0 and are passed over, and a side seen in several steps in
    // a row is recorded once.
    if (side != 0 && (ends.empty() || ends.back() != side)) ends.push_back(side);
    // The wiggle also waits before its first swing, so Waiting only counts as the end once a side
    // has been reached.
    if (!ends.empty() && wiggle->mWiggleState == State::Waiting) break;
  }
  // In to the left, one full wiggle (right, left), right again, then home.
  EXPECT_EQ(ends, (std::vector<int>{-1, 1, -1, 1}));
  // The loop can also stop by using up its 60 steps, so the state is checked once more.
  EXPECT_EQ(wiggle->mWiggleState, State::Waiting);
  EXPECT_NEAR(Mathf::DeltaAngle(0, bell->eulerAngles().z), 0.0f, 1e-3f);
  EXPECT_EQ(wiggle->mNumWiggles, 0);
}

}  // namespace
