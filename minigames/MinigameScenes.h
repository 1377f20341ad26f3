#pragma once
// The minigames' scenes and templates that exist so far, registered by the app; the others
// stay stand-ins.
namespace OmrikVault {

void RegisterMinigameScenes();

}  // namespace OmrikVault
