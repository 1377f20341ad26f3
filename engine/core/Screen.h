#pragma once
// The screen the app draws to: its size in pixels, density and safe area. Headless runs use a
// fixed 1920 x 1080 landscape screen unless a test or the command line sets another; screen-space
// canvases follow it. The version counts changes, so that dependants can notice a new size with
// one integer compare per frame instead of a callback list.
#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // The part of the screen clear of notches and rounded corners; the whole screen by default.
  static Rect safeArea();

  // A size of zero or less on either axis is refused (false, nothing changes).
  static bool SetResolution(int width, int height);
  static void SetDpi(float dpi);
  // An empty rect restores the default (the whole screen).
  static void SetSafeArea(Rect area);
  // Back to 1920 x 1080 at 160 dpi (tests).
  static void Reset();

  static std::uint32_t version();
};

}  // namespace engine
