#pragma once
// The input of the running engine, as app code reads it: Input::touchCount(), Input::GetTouch(0),
// Input::GetMouseButtonDown(0), Input::GetKeyDown(KeyCode::Escape). All of it reads the state
// the input phase worked out at the start of this frame. With no input system every read is
// neutral (no touches, nothing pressed) and the switches read their defaults and ignore sets.
#include <span>
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Input {
 public:
  static int touchCount();
  // Index 0..touchCount()-1; anything else throws std::out_of_range.
  static const Touch& GetTouch(int index);
  static std::span<const Touch> touches();

  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool touchSupported();
  static void SetTouchSupported(bool supported);
  static bool simulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool on);

  // Screen pixels, z = 0.
  static Vector3 mousePosition();
  static Vector2 mouseScrollDelta();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();
  static KeyModifiers modifiers();
  // The characters typed this frame, as UTF-8.
  static const std::string& inputString();
};

}  // namespace engine
