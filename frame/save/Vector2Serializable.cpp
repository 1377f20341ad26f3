/*
 * Formats both components into a 96-byte stack buffer, which fits even two of the largest floats
 * (88 characters).
 */
#include "frame/save/Vector2Serializable.h"

#include <cstdio>

namespace OmrikVault {

std::string Vector2Serializable::ToString() const {
  char text[96];
  std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(x), static_cast<double>(y));
  return text;
}

}  // namespace OmrikVault
