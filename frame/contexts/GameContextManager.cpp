#include "frame/contexts/GameContextManager.h"

#include "devtools/DevSceneContext.h"
#include "base/DebugUtils.h"
#include "minigames/MinigameContext.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/LoadingScreen.h"
#include "frame/startup/OmrikSceneManager.h"
#include "frontend/contexts/MainMenuContext.h"
#include "frontend/contexts/ParentCornerContext.h"
#include "realms/contexts/HubContext.h"
#include "realms/contexts/JukeBoxContext.h"
#include "realms/contexts/RealmContext.h"
#include "realms/contexts/RealmViewTelescopeContext.h"
#include "storybook/StoryBookContext.h"

namespace OmrikVault {

void GameContextManager::Awake() {
  OmrikSingleton<GameContextManager>::Awake();
  mPreviousContexts.Clear();
  mActiveContexts.clear();
  mOwned.clear();
  Register(std::make_unique<ParentCornerContext>());
  Register(std::make_unique<RealmContext>());
  Register(std::make_unique<MinigameContext>());
  Register(std::make_unique<HubContext>());
  Register(std::make_unique<JukeBoxContext>());
  Register(std::make_unique<RealmViewTelescopeContext>());
  Register(std::make_unique<StoryBookContext>());
  Register(std::make_unique<DevSceneContext>());
  Register(std::make_unique<MainMenuContext>());
  // The main menu is current from the start; the start-up chain loads its scene.
  mCurrentContext = GetGameContext(GameContextId::MainMenu);
}

void GameContextManager::Register(std::unique_ptr<IGameContext> context) {
  mActiveContexts[context->GetContextId()] = context.get();
  mOwned.push_back(std::move(context));
}

IGameContext* GameContextManager::GetGameContext(GameContextId id) const {
  auto it = mActiveContexts.find(id);
  return it == mActiveContexts.end() ? nullptr : it->second;
}

void GameContextManager::Update() {
  if (mCurrentContext) mCurrentContext->OnUpdateContext();
}

bool GameContextManager::WasPreviousContext(GameContextId id) const {
  return mPreviousContexts.Count() > 0 && mPreviousContexts.Peek()->GetContextId() == id;
}

void GameContextManager::ChangeContext(GameContextId nextContext, bool showLoadingScreen) {
  if (mChangingContext) return;
  if (!GetGameContext(nextContext)) {
    // Refused before anything changes, so the manager stays able to change context.
    DebugUtils::LogWarning("ChangeContext: no context is registered for {0}", nextContext);
    return;
  }
  if (showLoadingScreen)
    if (LoadingScreen* loading = LoadingScreen::Get()) loading->Show(true, false);
  mChangingContext = true;
  IGameContext* leaving = mCurrentContext;
  try {
    if (leaving) leaving->OnExitContext();
  } catch (const std::exception& e) {
    DebugUtils::LogError("Leaving {0} failed: {1}", leaving->GetContextId(), e.what());
  }
  if (leaving) mPreviousContexts.Push(leaving);
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get())
    scenes->OnFinishUnload([this, nextContext] { EnterContext(nextContext); });
  else
    EnterContext(nextContext);
  if (UserSaveDataManager* save = UserSaveDataManager::Get()) save->SavePlayerData();
}

void GameContextManager::EnterContext(GameContextId next) {
  mCurrentContext = GetGameContext(next);
  try {
    if (mCurrentContext) mCurrentContext->OnEnterContext();
  } catch (const std::exception& e) {
    DebugUtils::LogError("Entering {0} failed: {1}", next, e.what());
  }
  mChangingContext = false;
}

void GameContextManager::GoToPreviousContext() {
  if (mChangingContext) return;
  if (mPreviousContexts.Count() == 0) {
    DebugUtils::LogWarning("GoToPreviousContext: there is no previous context");
    return;
  }
  if (LoadingScreen* loading = LoadingScreen::Get()) loading->Show(true, false);
  ChangeContext(mPreviousContexts.Peek()->GetContextId(), true);
}

}  // namespace OmrikVault
