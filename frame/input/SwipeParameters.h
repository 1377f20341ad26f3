#pragma once
// The record of a swipe: where and when it started, its latest (at the end, final) position and
// time, and its eight-way direction.
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"

namespace OmrikVault {

struct SwipeParameters {
  enum class SwipeDirection { None = 0, Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft };

  engine::Vector2 StartPosition;  // screen pixels
  engine::Vector2 EndPosition;    // (0, 0) until the first progress
  float StartTime = 0;            // game time, seconds
  float EndTime = 0;

  float Duration() const { return EndTime - StartTime; }
  engine::Vector2 RawDirection() const { return EndPosition - StartPosition; }
  SwipeDirection DirectionOfSwipe() const { return GetSwipeDirection(RawDirection()); }

  // "[SwipeAction: Right, From (0.00, 0.00), To (100.00, 0.00), RawDir (100.00, 0.00), Time 0.05s]"
  std::string ToString() const;

  // The eight-way direction by the angle from straight up, in 45-degree sectors centred on
  // each direction; a zero-length movement has no direction (None).
  static SwipeDirection GetSwipeDirection(engine::Vector2 direction);
};

// Arguments of the swipe-finished events; the parameters are a copy.
class SwipeGestureEventArgs {
 public:
  explicit SwipeGestureEventArgs(const ::OmrikVault::SwipeParameters& parameters) : mSwipeParameters(parameters) {}
  ::OmrikVault::SwipeParameters SwipeParameters() const { return mSwipeParameters; }

  ::OmrikVault::SwipeParameters mSwipeParameters;
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::SwipeParameters::SwipeDirection> {
  using E = OmrikVault::SwipeParameters::SwipeDirection;
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, None),      ENGINE_ENUM_ENTRY(E, Up),   ENGINE_ENUM_ENTRY(E, UpRight),
      ENGINE_ENUM_ENTRY(E, Right),     ENGINE_ENUM_ENTRY(E, DownRight), ENGINE_ENUM_ENTRY(E, Down),
      ENGINE_ENUM_ENTRY(E, DownLeft),  ENGINE_ENUM_ENTRY(E, Left), ENGINE_ENUM_ENTRY(E, UpLeft),
  };
};
