// Taps and long touches, on a touch screen and with the mouse, played as injected sequences.
#include <gtest/gtest.h>

#include <functional>

#include "frame/input/OmrikInputGestureLongTouch.h"
#include "frame/input/OmrikInputGestureTap.h"
#include "GestureWorld.h"

using namespace OmrikVault;
using namespace gesture_test;
using engine::InputInjector;
using engine::RuntimePlatform;
using engine::Vector2;

namespace {

using Script = std::function<void(InputInjector&)>;

struct Case {
  const char* name;
  Script script;
  Events expected;
};

// Plays a script against a fresh world's tap recogniser and returns what it raised.
Events PlayTaps(RuntimePlatform platform, const Script& script) {
  GestureWorld world(platform);
  auto* tap = world.Get<OmrikInputGestureTap>();
  tap->Single.Add([&](OmrikInputGuestureBase*, const GestureEventArgs& e) { world.Note(GestureWorld::At("Single", e.m_position)); });
  tap->Double.Add([&](OmrikInputGuestureBase*, const GestureEventArgs& e) { world.Note(GestureWorld::At("Double", e.m_position)); });
  script(world.inject);
  world.PlayAll();
  return world.events;
}

TEST(TapGesture, TouchTapsAreShortAndStill) {
  const Vector2 p(10, 20);
  const Case cases[] = {
      {"lift in the next frame", [&](auto& in) { in.Tap(p); }, {"Single(10,20)"}},
      {"five still frames", [&](auto& in) { in.FingerDown(0, p, 0, 1); in.FingerUp(0, 6); }, {"Single(10,20)"}},
      {"six still frames", [&](auto& in) { in.FingerDown(0, p, 0, 1); in.FingerUp(0, 7); }, {}},
      {"moved between press and release",
       [&](auto& in) {
         in.FingerDown(0, p, 0, 1);
         in.FingerMove(0, {12, 20}, 1);
         in.FingerUp(0, 2);
       },
       {}},
      {"cancelled", [&](auto& in) { in.FingerDown(0, p, 0, 1); in.FingerCancel(0, 1); }, {}},
      // The platform's double tap: the first tap counts 1 and goes to the single machine, the
      // second counts 2 and goes to the double one.
      {"double tap", [&](auto& in) { in.DoubleTap(p); }, {"Single(10,20)", "Double(10,20)"}},
      {"a third quick tap counts 3 and raises nothing",
       [&](auto& in) {
         in.DoubleTap(p);
         in.Tap(p);
       },
       {"Single(10,20)", "Double(10,20)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayTaps(RuntimePlatform::Android, c.script), c.expected) << c.name;
}

// A mouse click: pressed at frame offset `down`, released at `up` (offsets from the first frame,
// which has game time 0; one frame is 1/60 s).
void Click(InputInjector& in, int down, int up) {
  in.MouseMove({7, 8}, down);
  in.MouseDown(0, down);
  in.MouseUp(0, up);
}

TEST(TapGesture, MouseClicksFollowTheClickTimes) {
  const Case cases[] = {
      {"a click in the very first frame", [](auto& in) { Click(in, 0, 1); }, {"Single(7,8)"}},
      {"released after 17 frames (0.283 s)", [](auto& in) { Click(in, 0, 17); }, {"Single(7,8)"}},
      {"released after 18 frames (0.300 s)", [](auto& in) { Click(in, 0, 18); }, {}},
      {"quick double click", [](auto& in) { in.DoubleTap({7, 8}, engine::PointerKind::Mouse); },
       {"Single(7,8)", "Single(7,8)", "Double(7,8)"}},
      {"releases 47 frames (0.783 s) apart",
       [](auto& in) {
         Click(in, 0, 1);
         Click(in, 46, 48);
       },
       {"Single(7,8)", "Single(7,8)", "Double(7,8)"}},
      {"releases 48 frames (0.800 s) apart",
       [](auto& in) {
         Click(in, 0, 1);
         Click(in, 47, 49);
       },
       {"Single(7,8)", "Single(7,8)"}},
      {"long presses still make a double click",
       [](auto& in) {
         Click(in, 0, 20);
         Click(in, 22, 44);
       },
       {"Double(7,8)"}},
      // After the double click (released at 3) clicks are ignored for 24 frames (0.4 s).
      {"clicks after a double click wait 0.4 s",
       [](auto& in) {
         Click(in, 0, 1);
         Click(in, 2, 3);
         Click(in, 10, 12);  // ignored
         Click(in, 30, 31);  // counts again, and is the first of a new pair
       },
       {"Single(7,8)", "Single(7,8)", "Double(7,8)", "Single(7,8)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayTaps(RuntimePlatform::LinuxPlayer, c.script), c.expected) << c.name;
}

struct LongTouchWorld : GestureWorld {
  explicit LongTouchWorld(RuntimePlatform platform) : GestureWorld(platform) {
    longTouch = Get<OmrikInputGestureLongTouch>();
    longTouch->LongTouchStart.Add([this](OmrikInputGuestureBase*, const GestureEventArgs& e) {
      Note(At("Start", e.m_position));
    });
    longTouch->LongTouchProgress.Add([this](OmrikInputGuestureBase*, const LongTouchEventArgs&) { ++progress; });
    longTouch->LongTouchEnd.Add([this](OmrikInputGuestureBase*, const LongTouchEventArgs& e) {
      Note(At("End", e.m_position));
      durations.push_back(e.Duration());
      startTimes.push_back(e.StartTime());
    });
  }
  OmrikInputGestureLongTouch* longTouch = nullptr;
  int progress = 0;
  std::vector<float> durations;
  std::vector<float> startTimes;
};

TEST(LongTouchGesture, ReportsTheWholePressOnATouchScreen) {
  LongTouchWorld world(RuntimePlatform::Android);
  world.engine.StepFrames(10);  // the press starts at game time 10/60 s
  world.inject.FingerDown(0, {5, 5});
  world.inject.FingerMove(0, {9, 5}, 10);
  world.inject.FingerUp(0, 30);
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"Start(5,5)", "End(9,5)"}));
  EXPECT_EQ(world.progress, 29);  // every frame between landing and lifting, still or moving
  ASSERT_EQ(world.durations.size(), 1u);
  EXPECT_NEAR(world.startTimes[0], 10.0f / 60.0f, 1e-4);
  EXPECT_NEAR(world.durations[0], 0.5f, 1e-4);
}

TEST(LongTouchGesture, ANewTouchWaitsUntilEveryFingerHasLifted) {
  LongTouchWorld world(RuntimePlatform::Android);
  auto& in = world.inject;
  in.FingerDown(0, {1, 1});
  in.FingerUp(0, 1);
  in.FingerDown(0, {2, 2}, 2);  // lands in the frame right after the lift: not started
  in.FingerUp(0, 3);
  in.FingerDown(0, {3, 3}, 5);  // after a frame without touches: starts
  in.FingerUp(0, 6);
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"Start(1,1)", "End(1,1)", "Start(3,3)", "End(3,3)"}));

  // A cancelled touch ends the long touch too.
  world.events.clear();
  in.FingerDown(0, {4, 4});
  in.FingerCancel(0, 2);
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"Start(4,4)", "End(4,4)"}));
}

TEST(LongTouchGesture, FollowsTheLeftButtonWithTheMouse) {
  LongTouchWorld world(RuntimePlatform::LinuxPlayer);
  world.inject.Drag({0, 0}, {30, 0}, 3 * world.engine.frameStep(), engine::PointerKind::Mouse);
  world.inject.Tap({50, 50}, engine::PointerKind::Mouse);  // right after: the mouse never waits
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"Start(0,0)", "End(30,0)", "Start(50,50)", "End(50,50)"}));
  EXPECT_EQ(world.progress, 3);  // the press frames raise Start only, the release frames End
  ASSERT_EQ(world.durations.size(), 2u);
  EXPECT_NEAR(world.durations[0], 4.0f / 60.0f, 1e-5);
  EXPECT_NEAR(world.durations[1], 1.0f / 60.0f, 1e-5);
}

}  // namespace
