#pragma once
// Where content sits inside a rectangle: texts align by it, layout groups place their children
// by it.
#include "engine/core/EnumNames.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom (measured downwards, as layout code walks).
inline float VerticalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine

// Written into design data by member name.
template <>
struct engine::EnumTraits<engine::TextAnchor> {
  static constexpr engine::EnumEntry<engine::TextAnchor> kEntries[] = {
      ENGINE_ENUM_ENTRY(engine::TextAnchor, UpperLeft),    ENGINE_ENUM_ENTRY(engine::TextAnchor, UpperCenter),
      ENGINE_ENUM_ENTRY(engine::TextAnchor, UpperRight),   ENGINE_ENUM_ENTRY(engine::TextAnchor, MiddleLeft),
      ENGINE_ENUM_ENTRY(engine::TextAnchor, MiddleCenter), ENGINE_ENUM_ENTRY(engine::TextAnchor, MiddleRight),
      ENGINE_ENUM_ENTRY(engine::TextAnchor, LowerLeft),    ENGINE_ENUM_ENTRY(engine::TextAnchor, LowerCenter),
      ENGINE_ENUM_ENTRY(engine::TextAnchor, LowerRight),
  };
};
