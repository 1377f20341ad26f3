// The frame's input state as worked out from queued device changes: touch phases, the
// multi-touch switch, mouse and key edges, tap counting, and the simulated mouse.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"

using namespace engine;

namespace {

struct InputTest : testing::Test {
  Engine engine;
  InputSystem input{engine};
  InputInjector& inject = input.injector();

  // The phases of the reported touches after one more frame.
  std::vector<TouchPhase> StepPhases() {
    engine.Step();
    std::vector<TouchPhase> out;
    for (const Touch& t : Input::touches()) out.push_back(t.phase);
    return out;
  }
};

using P = TouchPhase;
using Phases = std::vector<TouchPhase>;

TEST_F(InputTest, AFingerGoesThroughItsPhasesOnePerFrame) {
  inject.FingerDown(3, {10, 20});
  inject.FingerMove(3, {14, 17}, 2);
  inject.FingerUp(3, 3);

  EXPECT_EQ(StepPhases(), Phases{P::Began});
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
  EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaTime, 0);

  EXPECT_EQ(StepPhases(), Phases{P::Stationary});
  EXPECT_EQ(StepPhases(), Phases{P::Moved});
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(14, 17));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, -3));
  // Two frames since the touch last changed (it landed, then rested one frame).
  EXPECT_NEAR(Input::GetTouch(0).deltaTime, 2 * engine.frameStep(), 1e-6);

  EXPECT_EQ(StepPhases(), Phases{P::Ended});
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(14, 17));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
  EXPECT_EQ(StepPhases(), Phases{});
  EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
  EXPECT_TRUE(inject.Idle());
}

TEST_F(InputTest, ChangesThatWouldUndoEachOtherInOneFrameAreSpreadOverFrames) {
  // Everything posted for the same frame: land, lift, land again, then the mouse moves. No
  // frame may lose a Began or an Ended, and the mouse move must stay after the lift.
  inject.FingerDown(0, {1, 1});
  inject.FingerUp(0);
  inject.FingerDown(0, {2, 2});
  inject.MouseMove({50, 50});
  inject.FingerUp(0);

  EXPECT_EQ(StepPhases(), Phases{P::Began});
  EXPECT_EQ(Input::mousePosition(), Vector3(1, 1, 0));  // the finger drives the mouse, the move waits
  EXPECT_EQ(StepPhases(), Phases{P::Ended});
  EXPECT_EQ(StepPhases(), Phases{P::Began});
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(2, 2));
  EXPECT_EQ(StepPhases(), Phases{P::Ended});
  EXPECT_EQ(StepPhases(), Phases{});
}

TEST_F(InputTest, CancelledTouchesReportCanceled) {
  inject.FingerDown(0, {5, 5});
  inject.FingerCancel(0, 1);
  EXPECT_EQ(StepPhases(), Phases{P::Began});
  EXPECT_EQ(StepPhases(), Phases{P::Canceled});
  EXPECT_EQ(StepPhases(), Phases{});
}

TEST_F(InputTest, MultiTouchOffReportsOnlyTheFirstFinger) {
  Input::SetMultiTouchEnabled(false);
  inject.FingerDown(0, {10, 10});
  inject.FingerDown(1, {90, 90}, 1);  // lands beside finger 0
  inject.FingerUp(0, 2);
  inject.FingerDown(2, {50, 50}, 4);  // lands when no reported finger is left

  EXPECT_EQ(StepPhases(), Phases{P::Began});
  EXPECT_EQ(StepPhases(), Phases{P::Stationary});
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(StepPhases(), Phases{P::Ended});
  // Finger 1 is still down but was never reported, so it stays hidden.
  EXPECT_EQ(StepPhases(), Phases{});
  EXPECT_EQ(StepPhases(), Phases{P::Began});
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_EQ(Input::touchCount(), 1);

  // Switched on, new fingers show beside it, in landing order.
  Input::SetMultiTouchEnabled(true);
  inject.FingerDown(7, {1, 1});
  EXPECT_EQ(StepPhases(), (Phases{P::Stationary, P::Began}));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
  // Switched off again while two are reported: at most one shows.
  Input::SetMultiTouchEnabled(false);
  EXPECT_EQ(StepPhases(), Phases{P::Stationary});
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
}

TEST_F(InputTest, MouseButtonEdgesLastOneFrame) {
  inject.MouseMove({30, 40});
  inject.MouseDown(0);
  inject.MouseDown(1, 1);
  inject.MouseUp(0, 2);
  inject.MouseUp(1, 2);
  inject.MouseDown(2, 3);
  inject.MouseUp(2, 3);  // same frame as the press: released one frame later

  struct Row {
    bool held0, down0, up0, held1, down1, up1, held2, down2, up2;
  };
  const Row expected[] = {
      {true, true, false, false, false, false, false, false, false},
      {true, false, false, true, true, false, false, false, false},
      {false, false, true, false, false, true, false, false, false},
      {false, false, false, false, false, false, true, true, false},
      {false, false, false, false, false, false, false, false, true},
      {false, false, false, false, false, false, false, false, false},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    engine.Step();
    const Row& r = expected[i];
    EXPECT_EQ(Input::GetMouseButton(0), r.held0) << "frame " << i;
    EXPECT_EQ(Input::GetMouseButtonDown(0), r.down0) << "frame " << i;
    EXPECT_EQ(Input::GetMouseButtonUp(0), r.up0) << "frame " << i;
    EXPECT_EQ(Input::GetMouseButton(1), r.held1) << "frame " << i;
    EXPECT_EQ(Input::GetMouseButtonDown(1), r.down1) << "frame " << i;
    EXPECT_EQ(Input::GetMouseButtonUp(1), r.up1) << "frame " << i;
    EXPECT_EQ(Input::GetMouseButton(2), r.held2) << "frame " << i;
    EXPECT_EQ(Input::GetMouseButtonDown(2), r.down2) << "frame " << i;
    EXPECT_EQ(Input::GetMouseButtonUp(2), r.up2) << "frame " << i;
  }
  EXPECT_EQ(Input::mousePosition(), Vector3(30, 40, 0));
  EXPECT_FALSE(Input::GetMouseButton(3));
  EXPECT_FALSE(Input::GetMouseButtonDown(-1));
}

TEST_F(InputTest, KeysWithModifiers) {
  inject.PressKey(KeyCode::S, KeyModifiers::Control | KeyModifiers::Shift);
  engine.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::S));
  EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
  EXPECT_EQ(Input::modifiers(), KeyModifiers::Control | KeyModifiers::Shift);
  EXPECT_TRUE(Input::anyKeyDown());
  engine.Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::S));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::S));
  EXPECT_EQ(Input::modifiers(), KeyModifiers::None);
  engine.Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::S));
  EXPECT_FALSE(Input::anyKey());

  // Right-hand modifiers count as well.
  inject.KeyDown(KeyCode::RightAlt);
  engine.Step();
  EXPECT_EQ(Input::modifiers(), KeyModifiers::Alt);
  EXPECT_EQ(EnumParse<KeyCode>("Escape"), KeyCode::Escape);
}

TEST_F(InputTest, TapCountCountsQuickStillTapsAtOnePlace) {
  struct Case {
    const char* name;
    int pauseFrames;   // between the first lift and the second landing
    Vector2 second;    // where the second finger lands
    int moveBy;        // how far the first touch travelled
    int expected;
  };
  const Case cases[] = {
      {"quick tap at the same place", 3, {100, 100}, 0, 2},
      {"after a long pause", 40, {100, 100}, 0, 1},
      {"far from the first", 3, {300, 100}, 0, 1},
      {"the first one was a drag", 3, {100, 100}, 120, 1},
  };
  for (const Case& c : cases) {
    inject.FingerDown(0, {100, 100});
    if (c.moveBy) inject.FingerMove(0, {100.0f + static_cast<float>(c.moveBy), 100}, 1);
    inject.FingerUp(0, 2);
    inject.FingerDown(0, c.second, 2 + c.pauseFrames);
    inject.FingerUp(0, 3 + c.pauseFrames);
    engine.StepFrames(3 + c.pauseFrames);
    ASSERT_EQ(Input::touchCount(), 1) << c.name;
    EXPECT_EQ(Input::GetTouch(0).phase, P::Began) << c.name;
    EXPECT_EQ(Input::GetTouch(0).tapCount, c.expected) << c.name;
    engine.StepFrames(60);  // let the count run out before the next case
  }
  // A count given with the change is reported as it is.
  inject.FingerDown(0, {5, 5}, 0, 3);
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).tapCount, 3);
}

TEST_F(InputTest, TheFirstFingerDrivesTheMouseUnlessSwitchedOff) {
  inject.Tap({12, 34}, PointerKind::Touch);
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(12, 34, 0));
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));

  Input::SetSimulateMouseWithTouches(false);
  inject.Tap({50, 50}, PointerKind::Touch);
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vector3(12, 34, 0));
}

TEST_F(InputTest, ChangesPostedDuringAFrameShowFromTheNextOne) {
  struct Poster : Component {
    bool posted = false;
    int seenDuringPostFrame = -1;
    void Update() override {
      if (posted) return;
      posted = true;
      InputSystem::Current()->injector().MouseDown(0);
      seenDuringPostFrame = Input::GetMouseButton(0);
    }
  };
  Scene& s = engine.CreateScene("S");
  auto* p = s.CreateObject("P")->AddComponent<Poster>();
  engine.Step();
  EXPECT_EQ(p->seenDuringPostFrame, 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  engine.Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(InputTest, TouchSupportFollowsThePlatformUnlessSet) {
  EXPECT_FALSE(Input::touchSupported());
  Application::SetPlatform(RuntimePlatform::Android);
  EXPECT_TRUE(Input::touchSupported());
  Input::SetTouchSupported(false);
  EXPECT_FALSE(Input::touchSupported());
  Application::SetPlatform(RuntimePlatform::LinuxPlayer);
  Input::SetTouchSupported(true);
  EXPECT_TRUE(Input::touchSupported());
}

TEST_F(InputTest, ImpossibleChangesAreDroppedWithAWarning) {
  LogCapture log;
  inject.FingerMove(4, {1, 1});
  inject.FingerUp(4);
  inject.FingerDown(5, {1, 1});
  inject.FingerDown(5, {2, 2}, 1);
  inject.MouseDown(7);
  engine.StepFrames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Input: finger 4 moved while not down"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Input: finger 4 lifted while not down"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Input: finger 5 is already down"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Input: no mouse button 7"));
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(1, 1));
  EXPECT_TRUE(inject.Idle());
}

TEST(InputWithoutSystem, ReadsAreNeutral) {
  Engine engine;
  engine.Step();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_TRUE(Input::touches().empty());
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::mousePosition(), Vector3::zero);
  Input::SetMultiTouchEnabled(false);  // ignored
  EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace
