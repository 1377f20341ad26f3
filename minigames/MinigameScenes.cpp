#include "minigames/MinigameScenes.h"

#include "minigames/action/gesture/GestureGameScene.h"
#include "minigames/creative/createatoy/CreateAToyGameScene.h"
#include "minigames/creative/dressingup/DressingUpGameScene.h"
#include "minigames/creative/jigsaw/JigsawGameScene.h"
#include "minigames/creative/painting/PaintingGameScene.h"
#include "minigames/creative/stickers/StickersGameScene.h"

namespace OmrikVault {

void RegisterMinigameScenes() {
  RegisterStickersGameScene();
  RegisterDressingUpGameScene();
  RegisterCreateAToyGameScene();
  RegisterPaintingGameScene();
  RegisterJigsawGameScene();
  RegisterGestureGameScenes();
}

}  // namespace OmrikVault
