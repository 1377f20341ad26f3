// Swipes: the eight-way direction, the touch path's start, progress, end and failure, the
// freeze under a second finger, and the mouse path.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"
#include "frame/input/OmrikGestureSwipe.h"
#include "GestureWorld.h"

using namespace OmrikVault;
using namespace gesture_test;
using engine::RuntimePlatform;
using engine::Vector2;
using Dir = SwipeParameters::SwipeDirection;

namespace {

// A direction at `degrees` clockwise from straight up.
Vector2 AtAngle(float degrees) {
  const float r = degrees * engine::Mathf::Deg2Rad;
  return Vector2(std::sin(r), std::cos(r)) * 100.0f;
}

TEST(SwipeDirection, EightSectorsAroundUp) {
  const struct {
    Vector2 direction;
    Dir expected;
  } cases[] = {
      {{0, 0}, Dir::None},  // no movement has no direction
      {{0, 1}, Dir::Up},
      {{0, -1}, Dir::Down},  // straight down, with no sideways movement
      {{1, 0}, Dir::Right},
      {{-1, 0}, Dir::Left},
      {{1, 1}, Dir::UpRight},
      {{-1, 1}, Dir::UpLeft},
      {{1, -1}, Dir::DownRight},
      {{-1, -1}, Dir::DownLeft},
      {AtAngle(22.4f), Dir::Up},
      {AtAngle(22.6f), Dir::UpRight},
      {AtAngle(-22.6f), Dir::UpLeft},
      {AtAngle(67.4f), Dir::UpRight},
      {AtAngle(67.6f), Dir::Right},
      {AtAngle(112.6f), Dir::DownRight},
      {AtAngle(157.4f), Dir::DownRight},
      {AtAngle(157.6f), Dir::Down},
      {AtAngle(-157.4f), Dir::DownLeft},
      {AtAngle(-157.6f), Dir::Down},
      {{1e-6f, 0}, Dir::None},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SwipeParameters::GetSwipeDirection(c.direction), c.expected)
        << c.direction.x << "," << c.direction.y << " gave " << engine::EnumName(SwipeParameters::GetSwipeDirection(c.direction));
}

TEST(SwipeParameters, DescribesItself) {
  SwipeParameters p;
  p.StartPosition = {10, 20};
  p.EndPosition = {110, 20};
  p.StartTime = 1.0f;
  p.EndTime = 1.256f;
  EXPECT_EQ(p.ToString(),
            "[SwipeAction: Right, From (10.00, 20.00), To (110.00, 20.00), RawDir (100.00, 0.00), Time 0.26s]");
}

struct SwipeWorld : GestureWorld {
  explicit SwipeWorld(RuntimePlatform platform) : GestureWorld(platform) {
    swipe = Get<OmrikGestureSwipe>();
    auto note = [this](const char* name) {
      return [this, name](OmrikInputGuestureBase* sender, const GestureEventArgs& e) {
        EXPECT_EQ(sender, swipe);
        Note(At(name, e.m_position));
      };
    };
    swipe->SwipeStart.Add(note("Start"));
    swipe->SwipeProgress.Add(note("Progress"));
    swipe->SwipeEnd.Add(note("End"));
    swipe->SwipeFailed.Add(note("Failed"));
    swipe->SuccessfulSwipe.Add([this](OmrikInputGuestureBase*, const SwipeGestureEventArgs& e) {
      swipes.push_back(e.SwipeParameters());
      Note(std::string("Success ") + std::string(engine::EnumName(e.SwipeParameters().DirectionOfSwipe())));
    });
  }
  OmrikGestureSwipe* swipe = nullptr;
  std::vector<SwipeParameters> swipes;
};

TEST(SwipeGesture, AFingerMovingRightOverThreeFrames) {
  SwipeWorld world(RuntimePlatform::Android);
  world.engine.StepFrames(6);
  world.inject.Drag({0, 0}, {99, 0}, 3 * world.engine.frameStep());
  world.PlayAll();
  // Starts where the finger was in its first moving frame, not where it landed.
  EXPECT_EQ(world.events, (Events{"Start(33,0)", "Progress(66,0)", "Progress(99,0)", "End(99,0)", "Success Right"}));
  ASSERT_EQ(world.swipes.size(), 1u);
  const SwipeParameters& s = world.swipes[0];
  EXPECT_EQ(s.StartPosition, Vector2(33, 0));
  EXPECT_EQ(s.EndPosition, Vector2(99, 0));
  EXPECT_NEAR(s.StartTime, 7.0f / 60.0f, 1e-5);  // the first moving frame
  EXPECT_NEAR(s.Duration(), 3.0f / 60.0f, 1e-5);  // from the first moving frame to the lift
}

TEST(SwipeGesture, ARestingFingerFailsTheSwipeUntilAllFingersLift) {
  SwipeWorld world(RuntimePlatform::Android);
  auto& in = world.inject;
  in.FingerDown(0, {0, 0});
  in.FingerMove(0, {10, 0}, 1);
  // offset 2: the finger rests one frame
  in.FingerMove(0, {20, 0}, 3);
  in.FingerUp(0, 4);
  in.FingerDown(0, {0, 0}, 5);  // lands right after the lift: the swipe is still waiting
  in.FingerMove(0, {0, 10}, 6);
  in.FingerUp(0, 7);
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"Start(10,0)", "Failed(0,0)"}));

  // After a frame without touches a swipe starts again.
  world.events.clear();
  in.Swipe({0, 0}, {0, -50}, 2 * world.engine.frameStep());
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"Start(0,-25)", "Progress(0,-50)", "End(0,-50)", "Success Down"}));
}

TEST(SwipeGesture, ASecondFingerFreezesTheSwipeUntilTheFirstIsAlone) {
  struct Case {
    const char* name;
    bool restWhenAlone;
    Events expected;
  } cases[] = {
      {"moving on continues it", false,
       {"Start(10,0)", "Progress(40,0)", "End(40,0)", "Success Right"}},
      {"resting when alone fails it", true, {"Start(10,0)", "Failed(0,0)"}},
  };
  for (const Case& c : cases) {
    SwipeWorld world(RuntimePlatform::Android);
    engine::Input::SetMultiTouchEnabled(true);
    auto& in = world.inject;
    in.FingerDown(0, {0, 0});
    in.FingerMove(0, {10, 0}, 1);     // start
    in.FingerDown(1, {90, 90}, 2);    // two touches: frozen
    in.FingerMove(0, {20, 0}, 3);     // frozen, though finger 0 moves
    in.FingerUp(1, 4);                // still two touches this frame
    if (!c.restWhenAlone) in.FingerMove(0, {40, 0}, 5);
    in.FingerUp(0, 6);
    world.PlayAll();
    EXPECT_EQ(world.events, c.expected) << c.name;
  }
}

TEST(SwipeGesture, MouseDragsInEveryDirection) {
  const char* names[] = {"Up", "UpRight", "Right", "DownRight", "Down", "DownLeft", "Left", "UpLeft"};
  for (const char* name : names) {
    SwipeWorld world(RuntimePlatform::LinuxPlayer);
    world.inject.Swipe({500, 400}, *engine::InputInjector::DirectionNamed(name) * 120.0f);
    world.PlayAll();
    ASSERT_EQ(world.swipes.size(), 1u) << name;
    EXPECT_EQ(engine::EnumName(world.swipes[0].DirectionOfSwipe()), name);
  }
}

TEST(SwipeGesture, MouseEdgeCases) {
  struct Case {
    const char* name;
    Vector2 to;
    const char* expected;
  } cases[] = {
      {"straight down", {100, 0}, "Down"},
      {"down, a little to the right (155 degrees)", {100 + 100 * std::tan(25 * engine::Mathf::Deg2Rad), 0}, "DownRight"},
      {"down, very little to the right (160 degrees)", {100 + 100 * std::tan(20 * engine::Mathf::Deg2Rad), 0}, "Down"},
      {"a click without movement", {100, 100}, "None"},
  };
  for (const Case& c : cases) {
    SwipeWorld world(RuntimePlatform::LinuxPlayer);
    world.inject.Drag({100, 100}, c.to, 2 * world.engine.frameStep());
    world.PlayAll();
    ASSERT_EQ(world.swipes.size(), 1u) << c.name;
    EXPECT_EQ(engine::EnumName(world.swipes[0].DirectionOfSwipe()), c.expected) << c.name;
  }

  // The mouse path starts on the press frame at the press position, and never waits after an
  // end: a click right after a drag is a swipe of its own.
  SwipeWorld world(RuntimePlatform::LinuxPlayer);
  world.inject.Drag({0, 0}, {0, 30}, world.engine.frameStep());
  world.inject.Tap({5, 5});
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"Start(0,0)", "Progress(0,30)", "End(0,30)", "Success Up", "Start(5,5)",
                                  "End(5,5)", "Success None"}));
  EXPECT_EQ(world.swipes[1].RawDirection(), Vector2::zero);
}

}  // namespace
