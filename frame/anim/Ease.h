#pragma once
// The easing curves of the interface tweens: the classic easing equations, each with an "in"
// form (slow start) and an "out" form (slow end), evaluated in single precision. A delta of 0
// gives 0 and 1 gives 1; between them the curve shapes the motion. Linear, and any value that
// is not a member of eEaseType, return the delta unchanged.
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace OmrikVault {

enum class eEaseType : std::int32_t {
  Linear = 0,
  Quadratic = 1,
  Cubic = 2,
  Quartic = 3,
  Quintic = 4,
  Sinusoidal = 5,
  Exponential = 6,
  Circular = 7,
  Elastic = 8,
  Back = 9,
  Bounce = 10,
};

class Ease {
 public:
  static float In(float delta, eEaseType easeType);
  static float Out(float delta, eEaseType easeType);
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::eEaseType> {
  using E = OmrikVault::eEaseType;
  static constexpr engine::EnumEntry<E> kEntries[] = {
      {E::Linear, "Linear"},       {E::Quadratic, "Quadratic"},     {E::Cubic, "Cubic"},
      {E::Quartic, "Quartic"},     {E::Quintic, "Quintic"},         {E::Sinusoidal, "Sinusoidal"},
      {E::Exponential, "Exponential"}, {E::Circular, "Circular"}, {E::Elastic, "Elastic"},
      {E::Back, "Back"},           {E::Bounce, "Bounce"},
  };
};
