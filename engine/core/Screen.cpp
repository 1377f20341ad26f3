/*
 * Keeps the screen's values in one state shared by all the static methods, without locking.
 * Changes of size or safe area raise the version that dependants compare.
 */
#include "engine/core/Screen.h"

namespace engine {

namespace {

struct ScreenState {
  int width = 1920;
  int height = 1080;
  float dpi = 160.0f;
  Rect safeArea;  // zero size: the whole screen
  std::uint32_t version = 1;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }

Rect Screen::safeArea() {
  const ScreenState& s = State();
  // A rect empty on either axis counts as unset, so the result follows later size changes.
  if (s.safeArea.width <= 0 || s.safeArea.height <= 0)
    return Rect(0, 0, static_cast<float>(s.width), static_cast<float>(s.height));
  return s.safeArea;
}

bool Screen::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  ScreenState& s = State();
  if (s.width == width && s.height == height) return true;
  s.width = width;
  s.height = height;
  ++s.version;
  return true;
}

void Screen::SetDpi(float dpi) {
  if (dpi > 0) State().dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
  State().safeArea = area;
  ++State().version;
}

void Screen::Reset() {
  ScreenState& s = State();
  // The version outlives the reset and goes up, say from 7 to 8; starting again at 1 could match a
  // number a dependant already holds and hide the change.
  std::uint32_t v = s.version;
  s = ScreenState{};
  s.version = v + 1;
}

std::uint32_t Screen::version() { return State().version; }

}  // namespace engine
