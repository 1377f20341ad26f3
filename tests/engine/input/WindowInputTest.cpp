/*
 * Feeds hand-made SDL events to the window translation and reads back what the engine's input then
 * reports. Translate only queues a change, so a step has to follow before touches, buttons, keys
 * or scrolling can be read. A separate test covers the hooks run when the application quits: their
 * order, removal and failures.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/input/WindowInput.h"

using namespace engine;

namespace {

// A 200 x 100 window drawn at twice its points (a high-density display).
const WindowGeometry kGeometry{2.0f, 2.0f, 200, 100};

// Starts from a zeroed event and fills in only the fields that the button cases here set; x and y
// are in window points, counted from the top left.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

TEST(WindowInputTest, TheLeftButtonIsFingerZeroInScreenPixelsFromTheLowerLeft) {
  Engine engine;
  InputSystem input(engine);
  EXPECT_TRUE(WindowInput::Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), kGeometry, input));
  engine.Step();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touches()[0].fingerId, 0);
  // The middle of point 10 is (10 + 0.5) * 2 = 21 pixels from the left and from the top, and 100 -
  // 21 = 79 from the bottom.
  EXPECT_EQ(input.touches()[0].position, Vector2(21, 79)) << "point 10 is pixels 20..21, counted from the bottom";
  EXPECT_TRUE(input.GetMouseButtonDown(0)) << "the simulated mouse follows finger 0";
  WindowInput::Translate(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10), kGeometry, input);
  // The lift is reported as a phase in the first frame, and the touch leaves the list in the
  // second.
  engine.StepFrames(2);
  EXPECT_EQ(input.touchCount(), 0);

  // The right button is mouse button 1; the wheel scrolls; keys are key codes.
  WindowInput::Translate(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5), kGeometry, input);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 2;
  WindowInput::Translate(wheel, kGeometry, input);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  WindowInput::Translate(key, kGeometry, input);
  engine.Step();
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_EQ(input.mouseScrollDelta(), Vector2(0, 2));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));

  // A touch-screen finger is a finger of its own, placed by its share of the window.
  SDL_Event touch{};
  touch.type = SDL_FINGERDOWN;
  touch.tfinger.fingerId = 987654;
  touch.tfinger.x = 0.5f;
  touch.tfinger.y = 0.25f;
  WindowInput::Translate(touch, kGeometry, input);
  engine.Step();
  ASSERT_EQ(input.touchCount(), 1);
  // SDL's own id can be any number; the engine gives the finger a small one, and 0 is kept for the
  // left mouse button.
  EXPECT_EQ(input.touches()[0].fingerId, 1);
  // Half of 200 is 100. SDL measures y from the top, so 0.25 down is (1 - 0.25) * 100 = 75 from
  // the bottom.
  EXPECT_EQ(input.touches()[0].position, Vector2(100, 75));

  SDL_Event other{};
  other.type = SDL_CLIPBOARDUPDATE;
  // False tells the caller that the event is not one for the input system.
  EXPECT_FALSE(WindowInput::Translate(other, kGeometry, input));
}

TEST(QuittingHooksTest, RunOnceInOrderAndAFailingHookDoesNotStopTheOthers) {
  std::vector<int> calls;
  Application::AddQuittingHook([&] { calls.push_back(1); });
  Application::AddQuittingHook([] { throw std::runtime_error("disk full"); });
  // Adding a hook returns the id that takes it off again; its 99 must not turn up in the list.
  const int removed = Application::AddQuittingHook([&] { calls.push_back(99); });
  Application::AddQuittingHook([&] { calls.push_back(3); });
  Application::RemoveQuittingHook(removed);
  Application::RunQuittingHooks();
  // The first run uses the hooks up, so the second adds nothing and the list stays {1, 3}.
  Application::RunQuittingHooks();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
