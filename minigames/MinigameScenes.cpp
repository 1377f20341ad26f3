/*
 * Calls the registration function of each minigame in turn, so that the app needs a single call to
 * make their scenes known.
 */
#include "minigames/MinigameScenes.h"

#include "minigames/action/brevik/BrevikGameScene.h"
#include "minigames/action/gesture/GestureGameScene.h"
#include "minigames/creative/createatoy/CreateAToyGameScene.h"
#include "minigames/creative/dottodot/DotToDotGameScene.h"
#include "minigames/creative/dressingup/DressingUpGameScene.h"
#include "minigames/creative/jigsaw/JigsawGameScene.h"
#include "minigames/creative/matchingpairs/MatchingPairsGameScene.h"
#include "minigames/creative/music/MusicGameScene.h"
#include "minigames/creative/wordsearch/WordSearchGameScene.h"
#include "minigames/creative/painting/PaintingGameScene.h"
#include "minigames/creative/stickers/StickersGameScene.h"

namespace OmrikVault {

// A new minigame needs both its header above and its call here.
void RegisterMinigameScenes() {
  RegisterStickersGameScene();
  RegisterDressingUpGameScene();
  RegisterCreateAToyGameScene();
  // The painting game has two scenes, registered by this call and the next. MinigameContext
  // switches between them by name, so both are needed.
  RegisterPaintingGameScene();
  RegisterPaintingGameLevelSelectScene();
  RegisterJigsawGameScene();
  RegisterGestureGameScenes();
  RegisterMatchingPairsGameScene();
  RegisterWordSearchGameScene();
  RegisterMusicGameScene();
  RegisterDotToDotGameScene();
  RegisterBrevikGameScene();
}

}  // namespace OmrikVault
