#pragma once
// Simulated frame time. Headless runs advance it by a fixed step each frame, so every run of the
// same inputs sees the same times.
#include <cstdint>

namespace engine {

struct Time {
  double time = 0;              // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;      // real (unscaled) seconds since start
  float deltaTime = 0;          // scaled duration of this frame
  float unscaledDeltaTime = 0;  // unscaled duration of this frame
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  // duration of one physics step
  double fixedTime = 0;          // scaled time of the last physics step
  std::int64_t frameCount = 0;   // frames begun so far; the first frame is 1
};

}  // namespace engine
