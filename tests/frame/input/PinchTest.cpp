// Pinches and two-hand swipes: two fingers, seen only while multi-touch is on.
#include <gtest/gtest.h>

#include "frame/input/OmrikGesturePinch.h"
#include "frame/input/OmrikGestureTwoHandsSwipe.h"
#include "GestureWorld.h"

using namespace OmrikVault;
using namespace gesture_test;
using engine::RuntimePlatform;
using engine::Vector2;

namespace {

// Subscribes to the three pinch events and turns each into one line of text, so a test can compare
// a whole gesture with a list. The handlers capture the world's address, so a world must stay
// where it was built.
struct PinchWorld : GestureWorld {
  PinchWorld() : GestureWorld(RuntimePlatform::Android) {
    // This has to come after the base constructor, because multi-touch is off once a GestureWorld
    // has been set up.
    engine::Input::SetMultiTouchEnabled(true);
    pinch = Get<OmrikGesturePinch>();
    auto note = [this](const char* name) {
      return [this, name](OmrikInputGuestureBase* sender, const PinchEventArgs& e) {
        EXPECT_EQ(sender, pinch);
        // With an empty name At gives just the coordinates, so a line reads "Start
        // (60,100)(140,100) d(-10,0)(10,0)": both positions, then both deltas.
        Note(std::string(name) + " " + At("", e.PositionOne()) + At("", e.PositionTwo()) + " d" +
             At("", e.DeltaPositionOne()) + At("", e.DeltaPositionTwo()));
      };
    };
    pinch->PinchStart.Add(note("Start"));
    pinch->PinchProgress.Add(note("Progress"));
    pinch->PinchEnd.Add(note("End"));
  }
  OmrikGesturePinch* pinch = nullptr;
};

TEST(PinchGesture, StartsProgressesAndEnds) {
  PinchWorld world;
  // Fingers 60 apart spreading to 120 over three frames: 10 outwards per finger per frame.
  world.inject.Pinch({100, 100}, 60, 120, 3 * world.engine.frameStep());
  world.PlayAll();
  // The fingers land at x 70 and 130 without raising anything. The first moving frame brings them
  // to 60 and 140, and that is what Start reports. The lift frame repeats the last positions with
  // zero deltas.
  EXPECT_EQ(world.events, (Events{
                              "Start (60,100)(140,100) d(-10,0)(10,0)",
                              "Progress (50,100)(150,100) d(-10,0)(10,0)",
                              "Progress (40,100)(160,100) d(-10,0)(10,0)",
                              "End (40,100)(160,100) d(0,0)(0,0)",
                          }));
}

TEST(PinchGesture, ARestingFingerHoldsThePinchInProgress) {
  PinchWorld world;
  auto& in = world.inject;
  in.FingerDown(0, {0, 0});
  in.FingerDown(1, {100, 0});
  in.FingerMove(0, {-5, 0}, 1);
  in.FingerMove(1, {105, 0}, 1);  // start
  in.FingerMove(1, {110, 0}, 2);  // finger 0 rests: nothing
  in.FingerMove(1, {115, 0}, 3);
  in.FingerMove(0, {-10, 0}, 4);
  in.FingerMove(1, {120, 0}, 4);  // both move again: progress
  // Five frames play offsets 0 to 4 and no lift is queued, so the state below is read with both
  // fingers still down.
  world.engine.StepFrames(5);
  // Deltas cover one frame, not the time since the last event: finger 1 went from 105 to 120 since
  // Start, but Progress reports only the final 5, from 115 to 120.
  EXPECT_EQ(world.events, (Events{"Start (-5,0)(105,0) d(-5,0)(5,0)", "Progress (-10,0)(120,0) d(-5,0)(5,0)"}));
  EXPECT_EQ(world.pinch->State(), OmrikGesturePinch::GestureState::InProgress);
}

TEST(PinchGesture, AfterAnEndANewPinchWaitsForAFrameWithoutTouches) {
  PinchWorld world;
  const float step = world.engine.frameStep();
  auto& in = world.inject;
  // A pinch of one frame step has a single moving frame, so it raises Start and End with no
  // Progress between them. That is why the counts below are 2.
  in.Pinch({0, 0}, 10, 20, step);
  const std::int64_t secondLands = in.NextFreeFrame();
  in.Pinch({0, 0}, 10, 20, step);  // lands in the frame after the end: ignored
  // Stops one frame short of the end of the queue: the second pinch has landed and moved, and its
  // lift is still to come. A wrongly accepted pinch would already have added its Start.
  world.engine.StepFrames(static_cast<int>(in.NextFreeFrame() - world.engine.time().frameCount - 1));
  EXPECT_EQ(world.events.size(), 2u);  // the first pinch's start and end only
  EXPECT_EQ(world.engine.time().frameCount, secondLands + 2);
  world.PlayAll();  // the lift, then a frame without touches
  world.events.clear();
  in.Pinch({0, 0}, 10, 20, step);
  world.PlayAll();
  EXPECT_EQ(world.events.size(), 2u);
  // Searching backwards from position 0 can match only at the very beginning, so this is a prefix
  // test.
  EXPECT_EQ(world.events[0].rfind("Start", 0), 0u);
}

TEST(PinchGesture, ACancelledTouchEndsThePinch) {
  PinchWorld world;
  auto& in = world.inject;
  in.FingerDown(0, {0, 0});
  in.FingerDown(1, {100, 0});
  in.FingerMove(0, {-5, 0}, 1);
  in.FingerMove(1, {105, 0}, 1);
  in.FingerCancel(0, 2);
  in.FingerMove(1, {110, 0}, 2);
  world.PlayAll();
  // The cancelled finger keeps its last position with a zero delta, while finger 1's move to 110
  // in the same frame still counts.
  EXPECT_EQ(world.events, (Events{"Start (-5,0)(105,0) d(-5,0)(5,0)", "End (-5,0)(110,0) d(0,0)(5,0)"}));

  // Two moving fingers right after it do not continue it; after a frame without touches a new
  // pinch starts with PinchStart.
  world.events.clear();
  // Finger 1 is still down from the first part. Lifting it directly before the next pinch leaves
  // no touch-free frame between them, so that pinch is ignored.
  in.FingerUp(1);
  in.Pinch({0, 0}, 10, 20, 2 * world.engine.frameStep());
  world.PlayAll();
  EXPECT_TRUE(world.events.empty());
  // The extra frame at the end of PlayAll was the touch-free one, so this pinch counts. Its two
  // moving frames give Start and Progress, and the lift gives End.
  in.Pinch({0, 0}, 10, 20, 2 * world.engine.frameStep());
  world.PlayAll();
  ASSERT_EQ(world.events.size(), 3u);
  EXPECT_EQ(world.events[0].rfind("Start", 0), 0u);
}

TEST(PinchGesture, SeesNothingWhileMultiTouchIsOff) {
  PinchWorld world;
  // Switched off only after the handlers are attached, so the silence comes from the switch and
  // not from a missing subscription.
  engine::Input::SetMultiTouchEnabled(false);
  world.inject.Pinch({0, 0}, 10, 50, 3 * world.engine.frameStep());
  world.PlayAll();
  EXPECT_TRUE(world.events.empty());
}

// Notes the start, progress, end and failure events with their position, and the success events
// with their direction. The prefix 1 or 2 tells which finger an event belongs to.
struct TwoHandsWorld : GestureWorld {
  explicit TwoHandsWorld(bool attachAll = true) : GestureWorld(RuntimePlatform::Android) {
    engine::Input::SetMultiTouchEnabled(true);
    swipe = Get<OmrikGestureTwoHandsSwipe>();
    auto note = [this](const char* name) {
      return [this, name](OmrikInputGuestureBase*, const GestureEventArgs& e) { Note(At(name, e.m_position)); };
    };
    swipe->FingerOneSwipeStart.Add(note("1Start"));
    // Leaving out this one handler makes the start pair incomplete while all the other pairs stay
    // complete.
    if (attachAll) swipe->FingerTwoSwipeStart.Add(note("2Start"));
    swipe->FingerOneSwipeProgress.Add(note("1Progress"));
    swipe->FingerTwoSwipeProgress.Add(note("2Progress"));
    swipe->FingerOneSwipeEnd.Add(note("1End"));
    swipe->FingerTwoSwipeEnd.Add(note("2End"));
    swipe->FingerOneSwipeFailed.Add(note("1Failed"));
    swipe->FingerTwoSwipeFailed.Add(note("2Failed"));
    swipe->SuccessfulFingerOneSwipe.Add([this](OmrikInputGuestureBase*, const SwipeGestureEventArgs& e) {
      Note(std::string("1Success ") + std::string(engine::EnumName(e.SwipeParameters().DirectionOfSwipe())));
    });
    swipe->SuccessfulFingerTwoSwipe.Add([this](OmrikInputGuestureBase*, const SwipeGestureEventArgs& e) {
      Note(std::string("2Success ") + std::string(engine::EnumName(e.SwipeParameters().DirectionOfSwipe())));
    });
  }
  OmrikGestureTwoHandsSwipe* swipe = nullptr;
};

TEST(TwoHandsSwipeGesture, BothFingersSwipingTogether) {
  TwoHandsWorld world;
  world.inject.DragFingers({{0, 0}, {0, 20}}, {{100, 0}, {100, -20}}, 2 * world.engine.frameStep());
  world.PlayAll();
  // Each pair reports finger one first. Every finger gets its own direction: rising y is Up and
  // falling y is Down, so opposite movements still make one successful gesture.
  EXPECT_EQ(world.events, (Events{"1Start(0,10)", "2Start(100,-10)", "1Progress(0,20)", "2Progress(100,-20)",
                                  "1End(0,20)", "2End(100,-20)", "1Success Up", "2Success Down"}));
}

TEST(TwoHandsSwipeGesture, APairIsRaisedOnlyWithHandlersOnBothEvents) {
  TwoHandsWorld world(/*attachAll=*/false);  // nothing on FingerTwoSwipeStart
  world.inject.DragFingers({{0, 0}, {0, 20}}, {{100, 0}, {100, 20}}, 2 * world.engine.frameStep());
  world.PlayAll();
  // 1Start is missing although it has a handler, since its partner has none. The gesture itself
  // still advances, so the second moving frame raises Progress as usual.
  EXPECT_EQ(world.events, (Events{"1Progress(0,20)", "2Progress(100,20)", "1End(0,20)", "2End(100,20)",
                                  "1Success Up", "2Success Up"}));
}

TEST(TwoHandsSwipeGesture, IrregularEndsFail) {
  struct Case {
    const char* name;
    std::function<void(engine::InputInjector&)> end;  // after both fingers started at offset 1
    Events expected;
  } cases[] = {
      {"finger two rests",
       [](auto& in) {
         // Finger 1 has no move at offset 2, which fails the gesture. The joint lift at offset 3
         // no longer turns it into an End.
         in.FingerMove(0, {0, 30}, 2);
         in.FingerUp(0, 3);
         in.FingerUp(1, 3);
       },
       {"1Start(0,10)", "2Start(100,10)", "1Failed(0,0)", "2Failed(0,0)"}},
      {"finger two lifts first",
       [](auto& in) {
         in.FingerUp(1, 2);
         in.FingerUp(0, 3);
       },
       {"1Start(0,10)", "2Start(100,10)", "1Failed(0,0)", "2Failed(0,0)"}},
      // Finger one lifting first makes the gesture wait for finger two; once every finger has
      // gone without a joint lift, the gesture fails instead of lingering into the next one.
      {"finger one lifts first",
       [](auto& in) {
         in.FingerUp(0, 2);
         in.FingerMove(1, {100, 30}, 3);
         in.FingerUp(1, 4);
       },
       {"1Start(0,10)", "2Start(100,10)", "1Failed(0,0)", "2Failed(0,0)"}},
  };
  for (const Case& c : cases) {
    TwoHandsWorld world;
    auto& in = world.inject;
    in.FingerDown(0, {0, 0});
    in.FingerDown(1, {100, 0});
    in.FingerMove(0, {0, 10}, 1);
    in.FingerMove(1, {100, 10}, 1);
    // Nothing has been stepped yet, so the offsets in the case's script count from the same frame
    // as the four calls above.
    c.end(in);
    world.PlayAll();
    EXPECT_EQ(world.events, c.expected) << c.name;
    // Whatever happened, the next two-finger swipe starts afresh.
    world.events.clear();
    // Reuses the same world on purpose: a recogniser still stuck in the failed gesture would miss
    // this swipe or begin it in the middle.
    world.inject.DragFingers({{0, 0}, {0, 20}}, {{100, 0}, {100, 20}}, 2 * world.engine.frameStep());
    world.PlayAll();
    // Stops the test here if nothing was raised, because front and back need a non-empty list.
    ASSERT_FALSE(world.events.empty()) << c.name;
    EXPECT_EQ(world.events.front(), "1Start(0,10)") << c.name;
    EXPECT_EQ(world.events.back(), "2Success Up") << c.name;
  }
}

}  // namespace
