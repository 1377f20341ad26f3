#pragma once
// The sticker games ignore a drag, a tap or a button while exactly two fingers are down: that
// is a pinch in progress. One or three fingers count as ordinary input.
#include "engine/input/Input.h"

namespace OmrikVault {

inline bool ExactlyTwoTouches() { return engine::Input::touchCount() == 2; }

}  // namespace OmrikVault
