#include "minigames/MinigameContext.h"

#include "engine/core/GameObject.h"
#include "services/analytics/EventsManager.h"
#include "frame/contexts/GameContextManager.h"
#include "realms/contexts/RealmManager.h"
#include "frame/startup/OmrikSceneManager.h"
#include "minigames/action/shared/GenericGameDataLoader.h"
#include "minigames/creative/painting/PaintingGameManagers.h"
#include "realms/activities/ActivityManager.h"

namespace OmrikVault {

std::string MinigameContext::GetMinigameScene() {
  ActivityManager* activity = ActivityManager::Get();
  ActivityID game = activity ? activity->CurrentMiniGame : ActivityID::JigsawGame;
  if (game == ActivityID::PaintingGame) {
    if (PaintingGameLevelSelectManager* gallery = PaintingGameLevelSelectManager::Get()) gallery->Exit();
    return PaintingGameManager::Get() ? "PaintingGame" : "PaintingGameLevelSelect";
  }
  if (game == ActivityID::HiddenObjectGame) {
    RealmManager* realms = RealmManager::Get();
    return "HiddenObjectGame" + std::string(engine::EnumName(realms ? realms->CurrentRealm() : RealmID::Sabrae));
  }
  return std::string(engine::EnumName(game));
}

void MinigameContext::OnEnterContext() {
  RealmManager* realms = RealmManager::Get();
  std::string realmId(engine::EnumName(realms ? realms->CurrentRealm() : RealmID::Sabrae));
  if (EventsManager::Get()) {
    ActivityManager* activity = ActivityManager::Get();
    std::string game(engine::EnumName(activity ? activity->CurrentMiniGame : ActivityID::JigsawGame));
    EventsManager::ReportScreen(realmId + "_" + game, ScreensManager::ScreenClass::Activity);
  }
  OmrikSceneManager* scenes = OmrikSceneManager::Get();
  if (!scenes) return;
  scenes->LoadScene(GetMinigameScene(), true, true);
  if (mDataLoaderHandler) scenes->OnChangeGameContext.Remove(mDataLoaderHandler);
  mDataLoaderHandler = scenes->OnChangeGameContext.Add([realmId](OmrikSceneManager*, const ChangeGameContextArgs&) {
    if (auto* loader = engine::GameObject::FindObjectOfType<GenericGameDataLoader>()) loader->LoadGameData(realmId);
  });
}

void MinigameContext::OnExitContext() {
  OmrikSceneManager* scenes = OmrikSceneManager::Get();
  if (!scenes) return;
  scenes->UnloadAdditiveScene(GetMinigameScene());
  // Only this context's own handler goes; other listeners (the onboarding dispatcher) stay.
  if (mDataLoaderHandler) scenes->OnChangeGameContext.Remove(mDataLoaderHandler);
  mDataLoaderHandler = 0;
}

void MinigameUiHandler::OnClickExitMinigame() {
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
}

}  // namespace OmrikVault
