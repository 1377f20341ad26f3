// A handler that throws in a gesture's start event: the gesture is under way all the same, so the
// start is raised once per gesture rather than again every frame.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "frame/input/OmrikGesturePinch.h"
#include "frame/input/OmrikGestureSwipe.h"
#include "frame/input/OmrikInputGestureLongTouch.h"
#include "GestureWorld.h"

using namespace OmrikVault;
using namespace gesture_test;
using engine::RuntimePlatform;

namespace {

// One gesture under test. The subscribe step runs before play, so the counting handler is already
// attached when the touches arrive, and both work on a world built for that entry alone.
struct Case {
  const char* name;
  // Adds a throwing handler to the start event that counts its calls.
  std::function<void(GestureWorld&, int&)> subscribe;
  std::function<void(engine::InputInjector&)> play;
};

TEST(ThrowingStartHandler, TheStartIsRaisedOncePerGesture) {
  const Case cases[] = {
      {"long touch",
       [](GestureWorld& w, int& starts) {
         w.Get<OmrikInputGestureLongTouch>()->LongTouchStart.Add([&starts](OmrikInputGuestureBase*, const GestureEventArgs&) {
           // Counted before the throw, since nothing after the throw would run and the count would
           // stay at 0 however often the event was raised.
           ++starts;
           throw std::runtime_error("start handler failed");
         });
       },
       [](engine::InputInjector& in) {
         in.FingerDown(0, {5, 5});
         in.FingerUp(0, 20);
       }},
      {"swipe",
       [](GestureWorld& w, int& starts) {
         w.Get<OmrikGestureSwipe>()->SwipeStart.Add([&starts](OmrikInputGuestureBase*, const GestureEventArgs&) {
           ++starts;
           throw std::runtime_error("start handler failed");
         });
       },
       [](engine::InputInjector& in) { in.Swipe({100, 100}, {400, 0}); }},
      {"pinch",
       [](GestureWorld& w, int& starts) {
         w.Get<OmrikGesturePinch>()->PinchStart.Add([&starts](OmrikInputGuestureBase*, const PinchEventArgs&) {
           ++starts;
           throw std::runtime_error("start handler failed");
         });
       },
       [](engine::InputInjector& in) {
         in.FingerDown(0, {100, 100});
         in.FingerDown(1, {300, 100});
         // The fingers start 200 apart and each moves 5 outwards per step, so after ten steps they
         // are at 50 and 350, which is 300 apart.
         for (int f = 1; f <= 10; ++f) {
           in.FingerMove(0, {100.0f - 5.0f * static_cast<float>(f), 100}, f);
           in.FingerMove(1, {300.0f + 5.0f * static_cast<float>(f), 100}, f);
         }
         in.FingerUp(0, 11);
         in.FingerUp(1, 11);
       }},
  };
  for (const Case& c : cases) {
    // A fresh world per entry keeps the handlers and half-finished gestures of one case out of the
    // next.
    GestureWorld world(RuntimePlatform::Android);
    // The pinch needs two fingers at once. The switch is static, so it outlives the world and is
    // turned off again at the end of each pass.
    engine::Input::SetMultiTouchEnabled(true);
    int starts = 0;
    c.subscribe(world, starts);
    c.play(world.inject);
    world.PlayAll();
    // A non-fatal check, so a failing gesture still reaches the reset below and the remaining
    // entries still run.
    EXPECT_EQ(starts, 1) << c.name;
    engine::Input::SetMultiTouchEnabled(false);
  }
}

}  // namespace
