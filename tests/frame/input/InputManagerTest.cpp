// The input manager: start-up rules, the recogniser registry, the input lock and the
// interface check.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layers.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Screen.h"
#include "frame/input/OmrikInputGestureLongTouch.h"
#include "frame/input/OmrikInputGestureTap.h"
#include "GestureWorld.h"

using namespace OmrikVault;
using namespace gesture_test;
using engine::Application;
using engine::RuntimePlatform;

namespace {

TEST(OmrikInputManager, LowMemoryDevicesRunAtThirtyFramesWithoutVerticalSync) {
  struct Case {
    int megabytes;
    int frameRate;
    int vSync;
  } cases[] = {{1024, 30, 0}, {2048, 30, 0}, {2049, -1, 1}};
  for (const Case& c : cases) {
    Application::SetSystemMemorySize(c.megabytes);
    Application::SetTargetFrameRate(-1);
    Application::SetVSyncCount(1);
    engine::LogCapture log;
    {
      GestureWorld world;
      EXPECT_EQ(Application::targetFrameRate(), c.frameRate) << c.megabytes;
      EXPECT_EQ(Application::vSyncCount(), c.vSync) << c.megabytes;
      EXPECT_TRUE(log.Contains("System memory size: " + std::to_string(c.megabytes) + " MB"));
      EXPECT_FALSE(engine::Input::multiTouchEnabled());
    }
  }
  Application::SetSystemMemorySize(0);
  Application::SetTargetFrameRate(-1);
  Application::SetVSyncCount(1);
}

TEST(OmrikInputManager, OneRecogniserPerClassFedInOrderOfFirstRequest) {
  GestureWorld world(RuntimePlatform::Android);
  auto* longTouch = world.Get<OmrikInputGestureLongTouch>();
  auto* tap = world.Get<OmrikInputGestureTap>();
  EXPECT_EQ(world.Get<OmrikInputGestureLongTouch>(), longTouch);
  EXPECT_EQ(world.Get<OmrikInputGestureTap>(), tap);

  // Both finish in the lift frame; the one requested first hears of it first.
  tap->Single.Add([&](OmrikInputGuestureBase* sender, const GestureEventArgs& e) {
    EXPECT_EQ(sender, tap);
    world.Note(GestureWorld::At("Single", e.m_position));
  });
  longTouch->LongTouchEnd.Add([&](OmrikInputGuestureBase*, const LongTouchEventArgs&) { world.Note("LongEnd"); });
  world.inject.Tap({4, 5});
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"LongEnd", "Single(4,5)"}));
}

TEST(OmrikInputManager, TheLockFreezesRecognisersWhereTheyAre) {
  GestureWorld world(RuntimePlatform::Android);
  auto* tap = world.Get<OmrikInputGestureTap>();
  auto* longTouch = world.Get<OmrikInputGestureLongTouch>();
  tap->Single.Add([&](auto*, const GestureEventArgs&) { world.Note("Single"); });
  longTouch->LongTouchProgress.Add([&](auto*, const LongTouchEventArgs&) { world.Note("Progress"); });

  // The finger lands unlocked, rests ten frames of which the recognisers see only the first
  // and last (two still frames, within the tap's limit), and lifts: a tap.
  auto& inject = world.inject;
  inject.FingerDown(0, {1, 1}, 0, 1);
  inject.FingerUp(0, 11);
  world.engine.StepFrames(2);
  world.manager->SetInputLock(true);
  EXPECT_TRUE(world.manager->IsInputLocked());
  world.engine.StepFrames(8);
  EXPECT_EQ(world.events, (Events{"Progress"}));
  world.manager->SetInputLock(false);
  world.PlayAll();
  EXPECT_EQ(world.events, (Events{"Progress", "Progress", "Single"}));

  // A touch that lands while locked is never seen as begun: no tap, no long touch.
  world.events.clear();
  world.manager->SetInputLock(true);
  inject.FingerDown(0, {1, 1}, 0, 1);
  inject.FingerUp(0, 2);
  world.engine.StepFrames(2);
  world.manager->SetInputLock(false);
  world.PlayAll();
  EXPECT_TRUE(world.events.empty());
  EXPECT_EQ(longTouch->State(), OmrikInputGestureLongTouch::GestureState::Ready);
}

TEST(OmrikInputManager, ClickedUiAsksTheInterfaceAboutAFreshTouch) {
  GestureWorld world(RuntimePlatform::Android);
  engine::LogCapture log;
  EXPECT_FALSE(OmrikInputManager::IsClickedUi());  // no touch at all

  world.inject.FingerDown(0, {50, 50});
  world.engine.Step();
  EXPECT_FALSE(OmrikInputManager::IsClickedUi());  // no event system to ask

  int askedFinger = -2;
  OmrikInputManager::SetPointerOverUiCheck([&](int pointer, engine::Vector2 p) {
    askedFinger = pointer;
    return p.x < 100;
  });
  EXPECT_TRUE(OmrikInputManager::IsClickedUi());
  EXPECT_EQ(askedFinger, 0);
  EXPECT_TRUE(log.Contains("Touched the UI"));
  world.engine.Step();
  EXPECT_FALSE(OmrikInputManager::IsClickedUi());  // no longer just begun

  world.inject.FingerUp(0);
  world.inject.FingerDown(0, {150, 50}, 1);
  world.engine.StepFrames(2);
  EXPECT_FALSE(OmrikInputManager::IsClickedUi());  // begun, but not over the interface
  OmrikInputManager::SetPointerOverUiCheck(nullptr);
}

TEST(OmrikInputManager, DebugSwitchLogsTheLongTouch) {
  GestureWorld world;
  engine::LogCapture log;
  world.manager->_Test01 = true;
  world.engine.Step();
  EXPECT_FALSE(world.manager->_Test01);
  world.inject.Hold({3, 3}, 2 * world.engine.frameStep());
  world.PlayAll();
  EXPECT_EQ(log.Count("Start"), 1);
  EXPECT_EQ(log.Count("Progress"), 1);
  EXPECT_EQ(log.Count("End"), 1);
}

// The default check asks the event system whether the touch is over an interface object: a
// raycast target counts, an interface-layer object that takes no hits does not.
TEST(OmrikInputManager, ClickedUiAsksTheEventSystem) {
  GestureWorld world(RuntimePlatform::Android);
  engine::Screen::SetResolution(400, 300);
  auto* canvasRect = engine::RectTransform::CreateObject("Canvas");
  canvasRect->gameObject().SetLayer(engine::Layers::UI);
  canvasRect->gameObject().AddComponent<engine::Canvas>();
  canvasRect->gameObject().AddComponent<engine::GraphicRaycaster>();
  auto box = [&](const char* name, float x, bool target) {
    engine::RectTransform* rt = engine::RectTransform::CreateObject(name, canvasRect);
    rt->gameObject().SetLayer(engine::Layers::UI);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition({x, 150});
    rt->gameObject().AddComponent<engine::Image>()->SetRaycastTarget(target);
  };
  box("Button", 50, true);
  box("Decoration", 250, false);
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  world.engine.Step();

  world.inject.FingerDown(0, {50, 150});
  world.engine.Step();
  EXPECT_TRUE(OmrikInputManager::IsClickedUi());
  world.inject.FingerUp(0);
  world.inject.FingerDown(0, {250, 150}, 2);
  world.engine.StepFrames(3);
  EXPECT_FALSE(OmrikInputManager::IsClickedUi()) << "on the interface layer, but not a hit";
  engine::Screen::Reset();
}

}  // namespace
