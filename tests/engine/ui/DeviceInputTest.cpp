// The event system takes the device's touches (or the mouse without a touch screen) from the
// running input system, so a tap played on the device reaches the button under it.
#include "UiFixture.h"
#include "engine/input/Input.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

class DeviceInputTest : public uitest::UiFixture, public ::testing::WithParamInterface<bool> {
 protected:
  DeviceInputTest() { Input::SetTouchSupported(GetParam()); }
  ~DeviceInputTest() override { Input::SetTouchSupported(false); }
  InputSystem input{engine};
};

TEST_P(DeviceInputTest, ATapOnTheDeviceClicksTheButtonUnderIt) {
  Button* button = Box("Button", nullptr, {0, 0}, {100, 100})->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  input.injector().Tap(AtCentre());
  while (!input.injector().Idle()) engine.Step();
  engine.StepFrames(2);
  EXPECT_EQ(clicks, 1);

  input.injector().Tap(AtCentre(300, 0));  // beside the button
  while (!input.injector().Idle()) engine.Step();
  engine.StepFrames(2);
  EXPECT_EQ(clicks, 1);

  input.injector().Drag(AtCentre(-20, 0), AtCentre(200, 0), 0.3f);  // dragged off: no click
  while (!input.injector().Idle()) engine.Step();
  engine.StepFrames(2);
  EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(TouchAndMouse, DeviceInputTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

}  // namespace
