#pragma once
#include "realms/world/SceneKit.h"

namespace OmrikVault {

// The hub's places and props: the trigger points, the camera manager and the door, the
// television, the gramophone and the tappable props.
void AddHubPlaces(LevelBuilder& b);

}  // namespace OmrikVault
