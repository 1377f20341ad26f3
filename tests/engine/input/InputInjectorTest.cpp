// Whole gestures played by the injector, frame by frame, as scripts and tests use them.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

// What one frame showed of finger 0 or the mouse.
struct Sample {
  std::int64_t frame;
  int touches;
  // Phase and position describe finger 0 when there is a touch. Without one, phase is only the
  // filler Began and position is the mouse's.
  TouchPhase phase;
  Vector2 position;
  bool mouseDown, mouseHeld, mouseUp;
};

struct InjectorTest : testing::Test {
  Engine engine;
  InputSystem input{engine};
  InputInjector& inject = input.injector();

  // Steps the engine until the injector has nothing left to play and keeps one sample per frame,
  // so index i is the i-th frame of the gesture. An idle injector gives an empty list without
  // stepping.
  std::vector<Sample> PlayAll() {
    std::vector<Sample> out;
    while (!inject.Idle()) {
      engine.Step();
      Sample s{engine.time().frameCount, Input::touchCount(), TouchPhase::Began, Vector2(Input::mousePosition()),
               Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0)};
      if (s.touches > 0) {
        s.phase = Input::GetTouch(0).phase;
        s.position = Input::GetTouch(0).position;
      }
      out.push_back(s);
    }
    return out;
  }
};

TEST_F(InjectorTest, DragMovesOncePerFrameAndLiftsAFrameAfterArriving) {
  input.SetTouchSupported(true);
  // Drag returns the number of the frame in which the finger lifts. Three frame steps of travel
  // make five frames: one landing, three moves and one lift.
  const std::int64_t last = inject.Drag({0, 0}, {90, 30}, 3 * engine.frameStep());
  auto frames = PlayAll();
  ASSERT_EQ(frames.size(), 5u);
  EXPECT_EQ(frames.back().frame, last);
  const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Moved,
                               TouchPhase::Ended};
  // Each move covers a third of the way, (30, 10). The lift repeats the last position because it
  // has a frame of its own after the arrival.
  const Vector2 positions[] = {{0, 0}, {30, 10}, {60, 20}, {90, 30}, {90, 30}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].touches, 1) << i;
    EXPECT_EQ(frames[i].phase, phases[i]) << i;
    EXPECT_EQ(frames[i].position, positions[i]) << i;
  }
}

TEST_F(InjectorTest, OnePointerGesturesUseTheMouseWithoutATouchScreen) {
  ASSERT_FALSE(input.touchSupported());
  inject.Drag({10, 10}, {10, 70}, 2 * engine.frameStep());
  // Two frame steps make four frames: press at y 10, moves to 40 and 70, then the release. The
  // same call would have used a finger had touch support been on.
  auto frames = PlayAll();
  ASSERT_EQ(frames.size(), 4u);
  for (const Sample& s : frames) EXPECT_EQ(s.touches, 0);
  EXPECT_TRUE(frames[0].mouseDown);
  EXPECT_EQ(frames[0].position, Vector2(10, 10));
  EXPECT_TRUE(frames[1].mouseHeld);
  EXPECT_EQ(frames[1].position, Vector2(10, 40));
  EXPECT_EQ(frames[2].position, Vector2(10, 70));
  EXPECT_TRUE(frames[3].mouseUp);
  EXPECT_FALSE(frames[3].mouseHeld);
}

TEST_F(InjectorTest, HoldLastsItsSecondsAndGesturesPlayOneAfterAnother) {
  input.SetTouchSupported(true);
  inject.Hold({5, 5}, 0.5f);
  inject.Tap({7, 7});
  auto frames = PlayAll();
  // Hold: lands, 29 still frames, lifts 30 frames (0.5 s) after landing; then the tap's two frames.
  ASSERT_EQ(frames.size(), 33u);
  EXPECT_EQ(frames[0].phase, TouchPhase::Began);
  // Frames 1 to 29 are the still ones between the landing in frame 0 and the lift in frame 30.
  for (int i = 1; i < 30; ++i) EXPECT_EQ(frames[i].phase, TouchPhase::Stationary) << i;
  EXPECT_EQ(frames[30].phase, TouchPhase::Ended);
  EXPECT_EQ(frames[31].phase, TouchPhase::Began);
  EXPECT_EQ(frames[31].position, Vector2(7, 7));
  EXPECT_EQ(frames[32].phase, TouchPhase::Ended);
}

TEST_F(InjectorTest, DoubleTapReportsTheSecondTapAsTapCountTwo) {
  input.SetTouchSupported(true);
  inject.DoubleTap({40, 40});
  std::vector<int> counts;
  while (!inject.Idle()) {
    engine.Step();
    // The count is read only in landing frames, so each tap adds one entry however many frames it
    // lasts.
    if (Input::touchCount() && Input::GetTouch(0).phase == TouchPhase::Began) counts.push_back(Input::GetTouch(0).tapCount);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST_F(InjectorTest, PinchSpreadsTwoFingersAboutTheCentre) {
  // The arguments are the centre, the first and last distance between the fingers, the duration
  // and the angle in degrees. At 90 the fingers lie on a vertical line, 20 either side of y 100 at
  // first and 50 at the end. Touch support is not switched on here: a pinch uses fingers
  // regardless.
  inject.Pinch({100, 100}, 40, 100, 2 * engine.frameStep(), 90);
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 80));
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(100, 120));
  engine.StepFrames(2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 50));
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(100, 150));
  // The distance grows by 60 over two frames, so each finger moves 15 a frame.
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(0, 15));
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(inject.Idle());
}

// Ten minutes of dragging: every move in a frame of its own, in order, and the queue drains;
// frames only look at the changes due, however long the rest of the gesture is.
TEST_F(InjectorTest, ALongDragPlaysEveryMoveInItsOwnFrame) {
  input.SetTouchSupported(true);
  // At 60 frames a second this is 36000 moves. The drag is as many units long as it has moves, so
  // x grows by about one unit a frame.
  const int moves = inject.FramesFor(600.0f);
  const std::int64_t last = inject.Drag({0, 0}, {float(moves), 0}, 600.0f);
  inject.Tap({5, 5});  // queued behind it
  int moved = 0;
  float x = 0;
  bool inOrder = true;
  std::int64_t ended = 0;
  while (engine.time().frameCount < last) {
    engine.Step();
    if (Input::touchCount() == 0) continue;
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Moved) {
      ++moved;
      // The comparison is strict, so a repeated position fails as well as a step backwards.
      inOrder = inOrder && t.position.x > x;
      x = t.position.x;
    }
    if (t.phase == TouchPhase::Ended) ended = engine.time().frameCount;
  }
  EXPECT_EQ(moved, moves);
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(ended, last);
  EXPECT_FALSE(inject.Idle());  // the tap is still to come
  // A tap takes two frames, one to land and one to lift, so three steps are enough to play it out.
  engine.StepFrames(3);
  EXPECT_TRUE(inject.Idle());
  EXPECT_EQ(input.pendingEventCount(), 0u);
}

TEST(InjectorHelpers, CompassNamesAndFrameCounts) {
  Engine engine;
  InputSystem input(engine);
  struct Case {
    const char* name;
    Vector2 expected;
  } cases[] = {{"Up", {0, 1}},      {"Right", {1, 0}},     {"Down", {0, -1}},        {"Left", {-1, 0}},
               {"UpRight", {1, 1}}, {"DownLeft", {-1, -1}}, {"DownRight", {1, -1}}, {"UpLeft", {-1, 1}}};
  for (const Case& c : cases) {
    auto d = InputInjector::DirectionNamed(c.name);
    ASSERT_TRUE(d) << c.name;
    // Diagonals come back with length 1, so UpRight is about (0.707, 0.707) and not (1, 1).
    EXPECT_EQ(*d, c.expected.normalized()) << c.name;
  }
  // Names are matched with their exact case.
  EXPECT_FALSE(InputInjector::DirectionNamed("up"));
  // Even a duration of zero takes one frame, so a gesture always has a frame to move in.
  EXPECT_EQ(input.injector().FramesFor(0), 1);
  EXPECT_EQ(input.injector().FramesFor(0.5f), 30);
  // 0.3f has no exact binary value, yet the count has to come out as 18 whole frames.
  EXPECT_EQ(input.injector().FramesFor(0.3f), 18);
}

}  // namespace
