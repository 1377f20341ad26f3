/*
 * Maps an index to a component with one switch; the const overload borrows the mutable one and
 * only reads.
 */
#include "engine/math/Vector4.h"

#include <stdexcept>

namespace engine {

float Vector4::operator[](int index) const {
  return const_cast<Vector4&>(*this)[index];
}

float& Vector4::operator[](int index) {
  switch (index) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default: throw std::out_of_range("Vector4 index must be 0..3");
  }
}

}  // namespace engine
