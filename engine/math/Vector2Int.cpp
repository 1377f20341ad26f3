/*
 * Gives Vector2Int checked component access; the const overload forwards to the mutable one, which
 * holds the switch.
 */
#include "engine/math/Vector2Int.h"

#include <stdexcept>

namespace engine {

int Vector2Int::operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

int& Vector2Int::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    default: throw std::out_of_range("Vector2Int index must be 0 or 1");
  }
}

}  // namespace engine
