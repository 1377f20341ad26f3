/*
 * Holds the registered contexts and moves between them in two stages. ChangeContext checks the
 * target, leaves the current context, pushes it on the history and hands the second stage to the
 * scene manager as a callback. EnterContext then makes the new context current. mChangingContext
 * spans both stages, and the registration function must be set before Awake runs.
 */
#include "frame/contexts/GameContextManager.h"

#include "base/DebugUtils.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/LoadingScreen.h"
#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {
namespace {

GameContextManager::ContextRegistration& Registration() {
  static GameContextManager::ContextRegistration registration;
  return registration;
}

}  // namespace

void GameContextManager::SetContextRegistration(ContextRegistration registration) {
  Registration() = std::move(registration);
}

void GameContextManager::Awake() {
  OmrikSingleton<GameContextManager>::Awake();
  mPreviousContexts.Clear();
  mActiveContexts.clear();
  mOwned.clear();
  if (Registration()) Registration()(*this);
  // The main menu is current from the start; the start-up chain loads its scene.
  mCurrentContext = GetGameContext(GameContextId::MainMenu);
}

void GameContextManager::Register(std::unique_ptr<IGameContext> context) {
  mActiveContexts[context->GetContextId()] = context.get();
  // A replaced context stays owned here, so pointers to it in the history remain valid.
  mOwned.push_back(std::move(context));
}

IGameContext* GameContextManager::GetGameContext(GameContextId id) const {
  auto it = mActiveContexts.find(id);
  return it == mActiveContexts.end() ? nullptr : it->second;
}

void GameContextManager::Update() {
  // During a change the context being left is still current, and still updated, until EnterContext
  // runs.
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
  if (!GetGameContext(nextContext)->CanBeEntered()) {
    DebugUtils::LogWarning("ChangeContext: {0} has no screen to enter", nextContext);
    return;
  }
  if (showLoadingScreen)
    if (LoadingScreen* loading = LoadingScreen::Get()) loading->Show(true, false);
  // Set before the exit, so a ChangeContext call made inside OnExitContext is dropped.
  mChangingContext = true;
  IGameContext* leaving = mCurrentContext;
  // An exception that escaped here would leave mChangingContext true, and every later change would
  // be dropped.
  try {
    if (leaving) leaving->OnExitContext();
  } catch (const std::exception& e) {
    DebugUtils::LogError("Leaving {0} failed: {1}", leaving->GetContextId(), e.what());
  }
  if (leaving) mPreviousContexts.Push(leaving);
  OmrikSceneManager* scenes = OmrikSceneManager::Get();
  if (scenes) {
    // The callback can run after this manager is gone, so it holds a handle and not a bare this.
    engine::Handle<GameContextManager> self(this);
    scenes->OnFinishUnload([self, nextContext] {
      if (GameContextManager* manager = self.Get()) manager->EnterContext(nextContext);
    });
  }
  if (UserSaveDataManager* save = UserSaveDataManager::Get()) save->SavePlayerData();
  // Without a scene manager there is nothing to wait for; the save still comes first.
  if (!scenes) EnterContext(nextContext);
}

void GameContextManager::EnterContext(GameContextId next) {
  mCurrentContext = GetGameContext(next);
  try {
    if (mCurrentContext) mCurrentContext->OnEnterContext();
  } catch (const std::exception& e) {
    DebugUtils::LogError("Entering {0} failed: {1}", next, e.what());
  }
  // Cleared last, so a ChangeContext call made inside OnEnterContext is dropped too.
  mChangingContext = false;
}

// The target is peeked, not popped, and ChangeContext pushes the context being left. After going
// from A to B, one call returns to A and the next goes to B again.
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
