/*
 * Brings the app from launch to the main menu and afterwards loads and unloads scenes on request.
 * Start runs StartupChain, which awaits its steps strictly in order. Scenes to be made active go
 * through SetActiveRoutine, which waits for the load, activates the scene and then tells the
 * listeners. mIsIntro decides who hides the loading screen: the chain while it is set,
 * SetActiveRoutine otherwise. mAsync holds the latest unload, which OnFinishUnload waits on.
 */
#include "frame/startup/OmrikSceneManager.h"

#include "engine/core/Application.h"
#include "base/DebugUtils.h"
#include "services/analytics/EventsManager.h"
#include "frame/contexts/GameContextManager.h"
#include "frame/startup/LoadingScreen.h"

namespace OmrikVault {
namespace {

engine::Engine& TheEngine() { return *engine::Engine::Current(); }

}  // namespace

void OnFinishLogoIntroAnimationState::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  if (OmrikSceneManager* manager = OmrikSceneManager::Get()) manager->IntroAnimFinished();
}

// The skip needs both the editor and the flag, so a build run outside the editor shows the intro
// even with _SkipIntro set.
bool OmrikSceneManager::ShouldShowIntro() const { return !(engine::Application::isEditor() && _SkipIntro); }

void OmrikSceneManager::Start() { StartRoutine(StartupChain(), "StartupChain"); }

engine::Routine OmrikSceneManager::StartupChain() {
  co_await IntroStep();
  co_await PreIntroScenes();
  // Set before the main menu load starts, so that while it holds, SetActiveRoutine leaves hiding
  // the loading screen to this chain.
  mIsIntro = true;
  EventsManager::ReportScreen("Intro_Screens", ScreensManager::ScreenClass::Other);
  for (int i = 0; i < MINIMUM_FRAMES_TO_SHOW_LOADING_SCREEN_FOR; ++i) co_await engine::EndOfFrame();
  co_await PostIntroStep();
  if (LoadingScreen* loading = LoadingScreen::Get()) loading->Hide();
  mIsIntro = false;
  DebugUtils::LogMessage(MessageFilter::Dev2, " Done loading LoadAllAdditiveScenes()");
}

engine::Routine OmrikSceneManager::IntroStep() {
  if (!ShouldShowIntro()) {
    co_await engine::NextFrame();
    co_return;
  }
  co_await engine::Await(LoadSceneAdditivelyAsync(cIntroScene, false));
  // The branding animation signals its end; a missing signal must not hold the app on the logo.
  double giveUpAt = TheEngine().time().unscaledTime + BRANDING_TIME_OUT_SECONDS;
  // The flag is never cleared, so an end reported before this loop still counts. The limit uses
  // unscaled time, which a changed time scale does not stretch: entered at 3.0 s, the wait ends on
  // the first frame at or after 18.0 s.
  while (!mIntroIsComplete) {
    if (TheEngine().time().unscaledTime >= giveUpAt) {
      DebugUtils::LogWarning("The branding animation did not report its end; going on without it");
      break;
    }
    co_await engine::NextFrame();
  }
  UnloadAdditiveScene(cIntroScene);
  TheEngine().UnloadUnusedAssets();
  co_await engine::NextFrame();
}

engine::Routine OmrikSceneManager::PreIntroScenes() {
  co_await engine::Await(LoadSceneAdditivelyAsync(cGlobalManagers, false));
  // Awaited before the next line because LoadingScreen::Get() has an instance to return only once
  // this scene is built. Audio then loads behind the picture.
  co_await engine::Await(LoadSceneAdditivelyAsync(cLoadingScene, false));
  if (LoadingScreen* loading = LoadingScreen::Get()) loading->SetVisible(true, 0);
  co_await engine::Await(LoadSceneAdditivelyAsync(cAudio, false));
  co_await engine::NextFrame();
}

engine::Routine OmrikSceneManager::PostIntroStep() {
  engine::AsyncOperationPtr op = TheEngine().LoadSceneAsync(cMainMenu, engine::LoadSceneMode::Additive);
  StartRoutine(SetActiveRoutine(op, TheEngine().GetSceneByName(cMainMenu)), "SetActive");
  OnMainMenuLoading.Invoke();
  co_await engine::NextFrame();
}

void OmrikSceneManager::LoadScene(std::string_view sceneName, bool showLoadingScreen, bool setActiveScene) {
  // The routine outlives this call, so it gets its own copy of the name; a string_view could
  // dangle by the time it resumes.
  if (showLoadingScreen)
    StartRoutine(LoadBehindLoadingScreen(std::string(sceneName), setActiveScene), "LoadScene");
  else
    LoadSceneAdditivelyAsync(sceneName, false);
}

engine::Routine OmrikSceneManager::LoadBehindLoadingScreen(std::string sceneName, bool setActiveScene) {
  if (LoadingScreen* loading = LoadingScreen::Get()) loading->SetVisible(true, loading->GetLoadingScreenType());
  // Passes false because activation is started below, after the load; passing true would run
  // SetActiveRoutine twice for one scene.
  engine::AsyncOperationPtr op = LoadSceneAdditivelyAsync(sceneName, false);
  co_await engine::Await(op);
  if (setActiveScene) StartSetActive(op, sceneName);
}

engine::AsyncOperationPtr OmrikSceneManager::LoadSceneAdditivelyAsync(std::string_view sceneName, bool setActiveScene) {
  DebugUtils::LogMessage(MessageFilter::Scene, "LoadSceneAdditivelyAsync( {0} )", sceneName);
  engine::AsyncOperationPtr op = TheEngine().LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  if (setActiveScene) StartSetActive(op, sceneName);
  return op;
}

void OmrikSceneManager::StartSetActive(engine::AsyncOperationPtr operation, std::string_view sceneName) {
  // The lookup is by name and must succeed at once, so callers start the load first and then call
  // this.
  engine::SceneRef scene = TheEngine().GetSceneByName(sceneName);
  DebugUtils::AssertMessage(scene.IsValid(), "Invalid scene");
  StartRoutine(SetActiveRoutine(std::move(operation), scene), "SetActive");
}

engine::Routine OmrikSceneManager::SetActiveRoutine(engine::AsyncOperationPtr operation, engine::SceneRef scene) {
  co_await engine::Await(operation);
  TheEngine().SetActiveScene(scene.get());
  co_await engine::EndOfFrame();
  // Listeners run after the scene is active and before the loading screen is told to hide, so
  // their changes happen behind the picture. Without a context manager they receive
  // GameContextId::Loading.
  if (!OnChangeGameContext.Empty()) {
    GameContextManager* contexts = GameContextManager::Get();
    ChangeGameContextArgs args(contexts ? contexts->CurrentContextId() : GameContextId::Loading);
    OnChangeGameContext.Invoke(this, args);
  }
  if (!mIsIntro)
    if (LoadingScreen* loading = LoadingScreen::Get()) loading->Hide();
}

engine::AsyncOperationPtr OmrikSceneManager::UnloadAdditiveScene(std::string_view sceneName) {
  DebugUtils::LogMessage(MessageFilter::Scene, "UnloadSceneAsync( {0} )", sceneName);
  // Each unload replaces the previous operation, so only the latest can be waited on through
  // mAsync.
  mAsync = TheEngine().UnloadSceneAsync(sceneName);
  return mAsync;
}

void OmrikSceneManager::OnFinishUnload(std::function<void()> action) {
  // The operation is copied now, so an unload started later does not change what this action waits
  // for.
  StartRoutine(FinishUnloadRoutine(mAsync, std::move(action)), "OnFinishUnload");
}

engine::Routine OmrikSceneManager::FinishUnloadRoutine(engine::AsyncOperationPtr unload, std::function<void()> action) {
  // Never within the call: the caller (a context change) goes on to save before the action runs,
  // whether or not an unload is under way.
  if (unload && !unload->isDone())
    co_await engine::Await(unload);
  else
    co_await engine::NextFrame();
  if (action) action();
  co_await engine::EndOfFrame();
}

void OmrikSceneManager::ReloadScene(std::string_view sceneName) {
  UnloadAdditiveScene(sceneName);
  // Activation is requested because SetActiveRoutine is what hides the loading screen again.
  StartRoutine(LoadBehindLoadingScreen(std::string(sceneName), true), "ReloadScene");
}

}  // namespace OmrikVault
