#pragma once
// The nine-slice margins of the skin pictures (tools/uiset_gen draws them with these): corners and
// borders are drawn at their own size and only the plain middle stretches, so a panel or button
// keeps sharp, smooth edges at any size. Left, bottom, right, top, in the picture's pixels.
#include <string_view>

#include "engine/math/Vector4.h"

namespace OmrikVault {

// The margins of the skin of that name; zero for pictures that are drawn whole.
inline engine::Vector4 SkinSlices(std::string_view spriteName) {
  if (spriteName == "PopupPanel") return {48, 48, 48, 48};
  if (spriteName == "PopupButton" || spriteName == "PopupButton_Pressed") return {48, 0, 48, 0};
  return {0, 0, 0, 0};
}

}  // namespace OmrikVault
