#pragma once
// One finger on the screen as the frame reports it. Positions are screen pixels with the origin
// at the bottom left, as the rest of the engine's screen space.
#include <cstdint>

#include "engine/core/EnumNames.h"
#include "engine/math/Vector2.h"

namespace engine {

// The numbers are fixed: gesture code and logs rely on them.
enum class TouchPhase : std::uint8_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the frame before
  float deltaTime = 0;    // seconds since the touch last changed (0 in its first frame)
  int tapCount = 1;       // 2 for the second of two quick taps at one place, and so on
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine

template <>
struct engine::EnumTraits<engine::TouchPhase> {
  using E = engine::TouchPhase;
  static constexpr engine::EnumEntry<E> kEntries[] = {
      ENGINE_ENUM_ENTRY(E, Began), ENGINE_ENUM_ENTRY(E, Moved),    ENGINE_ENUM_ENTRY(E, Stationary),
      ENGINE_ENUM_ENTRY(E, Ended), ENGINE_ENUM_ENTRY(E, Canceled),
  };
};
