#include "minigames/MinigameScenes.h"

#include "minigames/creative/stickers/StickersGameScene.h"

namespace OmrikVault {

void RegisterMinigameScenes() { RegisterStickersGameScene(); }

}  // namespace OmrikVault
