#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace OmrikVault {

// The jukebox screen over the television room: the carousel of soundtrack cards ("Card_<track>")
// and "ConfirmButton", which goes back to the hub with the chosen music playing.
void AddJukeboxScreen(engine::Scene& scene, engine::GameObject& root);

}  // namespace OmrikVault
