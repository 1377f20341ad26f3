/*
 * Turns a swipe's displacement into one of eight directions and writes the whole swipe out as a
 * line of text.
 */
#include "frame/input/SwipeParameters.h"

#include <cstdio>

namespace OmrikVault {
namespace {
std::string VectorText(engine::Vector2 v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return buf;
}
}  // namespace

std::string SwipeParameters::ToString() const {
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", static_cast<double>(Duration()));
  return "[SwipeAction: " + std::string(engine::EnumName(DirectionOfSwipe())) + ", From " + VectorText(StartPosition) +
         ", To " + VectorText(EndPosition) + ", RawDir " + VectorText(RawDirection()) + ", Time " + time + "s]";
}

SwipeParameters::SwipeDirection SwipeParameters::GetSwipeDirection(engine::Vector2 direction) {
  // Shorter than the engine's normalisation threshold: no movement to speak of.
  if (direction.sqrMagnitude() < 1e-10f) return SwipeDirection::None;
  // The angle is unsigned, 0 to 180 degrees, so left and right look alike here and the sign of x
  // separates them. A movement of (-100, 100) is 45 degrees from up with x below zero, hence
  // UpLeft.
  const float angle = engine::Vector2::Angle(engine::Vector2::up, direction.normalized());
  const bool right = direction.x > 0;
  // Each bound belongs to the next sector: exactly 22.5 already counts as a diagonal.
  if (angle < 22.5f) return SwipeDirection::Up;
  if (angle < 67.5f) return right ? SwipeDirection::UpRight : SwipeDirection::UpLeft;
  if (angle < 112.5f) return right ? SwipeDirection::Right : SwipeDirection::Left;
  if (angle < 157.5f) return right ? SwipeDirection::DownRight : SwipeDirection::DownLeft;
  // Everything from 157.5 up to and including straight down (180).
  return SwipeDirection::Down;
}

}  // namespace OmrikVault
