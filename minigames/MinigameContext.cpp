/*
 * Works out which scene belongs to the current activity, loads it on entry and unloads it on exit.
 * Entry records the scene name and whether it was the painting game, and exit uses that record
 * instead of asking for the current activity again. Between the two, a subscription to the scene
 * manager's context change passes the realm to the minigame's data loader.
 */
#include "minigames/MinigameContext.h"

#include "engine/core/GameObject.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/startup/OmrikSceneManager.h"
#include "minigames/action/shared/GenericGameDataLoader.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameManager.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {
namespace {

RealmID CurrentRealmOrDefault() { return RealmLookup::CurrentRealm().value_or(RealmID::Sabrae); }
ActivityID CurrentGameOrDefault() { return RealmLookup::CurrentMiniGame().value_or(ActivityID::JigsawGame); }

// More than a lookup: an open level gallery is told to exit each time the name is asked for, on
// entry as on exit.
std::string PaintingScene() {
  if (PaintingGameLevelSelectManager* gallery = PaintingGameLevelSelectManager::Get()) gallery->Exit();
  return PaintingGameManager::Get() ? "PaintingGame" : "PaintingGameLevelSelect";
}

}  // namespace

std::string MinigameContext::GetMinigameScene() {
  ActivityID game = CurrentGameOrDefault();
  if (game == ActivityID::PaintingGame) return PaintingScene();
  // This game has a scene for each realm, so the realm's name is appended; with no current realm
  // that is "HiddenObjectGameSabrae".
  if (game == ActivityID::HiddenObjectGame)
    return "HiddenObjectGame" + std::string(engine::EnumName(CurrentRealmOrDefault()));
  return std::string(engine::EnumName(game));
}

void MinigameContext::OnEnterContext() {
  std::string realmId(engine::EnumName(CurrentRealmOrDefault()));
  if (EventsManager::Get()) {
    std::string game(engine::EnumName(CurrentGameOrDefault()));
    EventsManager::ReportScreen(realmId + "_" + game, ScreensManager::ScreenClass::Activity);
  }
  OmrikSceneManager* scenes = OmrikSceneManager::Get();
  if (!scenes) return;
  mLoadedPainting = CurrentGameOrDefault() == ActivityID::PaintingGame;
  mLoadedScene = GetMinigameScene();
  scenes->LoadScene(mLoadedScene, true, true);
  // The lambda holds its own copy of the realm name, so a later change of realm does not affect
  // it. The loader is searched for when the event arrives, and a scene without one is left alone.
  mDataLoaderHandler = engine::Subscription::To(
      *scenes, &OmrikSceneManager::OnChangeGameContext, [realmId](OmrikSceneManager*, const ChangeGameContextArgs&) {
        if (auto* loader = engine::GameObject::FindObjectOfType<GenericGameDataLoader>()) loader->LoadGameData(realmId);
      });
}

void MinigameContext::OnExitContext() {
  // Only this context's own handler goes; other listeners (the onboarding dispatcher) stay.
  mDataLoaderHandler.Reset();
  std::string scene = mLoadedPainting ? PaintingScene() : mLoadedScene;
  // Nothing was recorded if entry found no scene manager; the name is then derived from the
  // current activity.
  if (scene.empty()) scene = GetMinigameScene();
  mLoadedScene.clear();
  mLoadedPainting = false;
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->UnloadAdditiveScene(scene);
}

void MinigameUiHandler::OnClickExitMinigame() {
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->GoToPreviousContext();
}

}  // namespace OmrikVault
