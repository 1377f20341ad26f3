/*
 * Forwards reads and switches to the current InputSystem, which is looked up again on every call.
 * No input state is kept here, so a replaced or dropped system takes effect at the next call.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"

namespace engine {

int Input::touchCount() {
  auto* s = InputSystem::Current();
  return s ? s->touchCount() : 0;
}

const Touch& Input::GetTouch(int index) {
  // Without an input system the span is empty, so even index 0 throws. The negative check comes
  // before the cast, which would turn -1 into a huge index. The returned reference points at the
  // element the span views, not at a copy, so it is good only as long as that storage is.
  auto all = touches();
  if (index < 0 || static_cast<std::size_t>(index) >= all.size())
    throw std::out_of_range("Input::GetTouch: no touch " + std::to_string(index));
  return all[static_cast<std::size_t>(index)];
}

std::span<const Touch> Input::touches() {
  auto* s = InputSystem::Current();
  return s ? s->touches() : std::span<const Touch>{};
}

bool Input::multiTouchEnabled() {
  auto* s = InputSystem::Current();
  // Without a system a set is dropped, so this still reads true after SetMultiTouchEnabled(false).
  return s ? s->multiTouchEnabled() : true;
}
void Input::SetMultiTouchEnabled(bool enabled) {
  if (auto* s = InputSystem::Current()) s->SetMultiTouchEnabled(enabled);
}
bool Input::touchSupported() {
  auto* s = InputSystem::Current();
  // The one switch whose default depends on the platform rather than being fixed.
  return s ? s->touchSupported() : Application::isMobilePlatform();
}
void Input::SetTouchSupported(bool supported) {
  if (auto* s = InputSystem::Current()) s->SetTouchSupported(supported);
}
bool Input::simulateMouseWithTouches() {
  auto* s = InputSystem::Current();
  return s ? s->simulateMouseWithTouches() : true;
}
void Input::SetSimulateMouseWithTouches(bool on) {
  if (auto* s = InputSystem::Current()) s->SetSimulateMouseWithTouches(on);
}

Vector3 Input::mousePosition() {
  auto* s = InputSystem::Current();
  return s ? Vector3(s->mousePosition()) : Vector3::zero;
}
Vector2 Input::mouseScrollDelta() {
  auto* s = InputSystem::Current();
  return s ? s->mouseScrollDelta() : Vector2::zero;
}
bool Input::GetMouseButton(int button) {
  auto* s = InputSystem::Current();
  // The null test comes first and ends the expression, so no system reads as not pressed.
  return s && s->GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
  auto* s = InputSystem::Current();
  return s && s->GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  auto* s = InputSystem::Current();
  return s && s->GetMouseButtonUp(button);
}

bool Input::GetKey(KeyCode key) {
  auto* s = InputSystem::Current();
  return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
  auto* s = InputSystem::Current();
  return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  auto* s = InputSystem::Current();
  return s && s->GetKeyUp(key);
}
bool Input::anyKey() {
  auto* s = InputSystem::Current();
  return s && s->anyKey();
}
bool Input::anyKeyDown() {
  auto* s = InputSystem::Current();
  return s && s->anyKeyDown();
}
KeyModifiers Input::modifiers() {
  auto* s = InputSystem::Current();
  return s ? s->modifiers() : KeyModifiers::None;
}

const std::string& Input::inputString() {
  // Static because the function returns a reference: a local string would be gone by the time the
  // caller read it.
  static const std::string none;
  auto* s = InputSystem::Current();
  return s ? s->inputString() : none;
}

}  // namespace engine
