#pragma once
// The scene loader of the first scene: runs the start-up chain (branding intro, global managers,
// loading screen, audio, main menu), loads and unloads feature scenes behind the loading screen
// for the game contexts, and tells its listeners when a freshly loaded scene has become active.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Event.h"
#include "base/GameContextId.h"
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class OmrikSceneManager;

class ChangeGameContextArgs {
 public:
  explicit ChangeGameContextArgs(GameContextId id) : m_contextId(id) {}
  // The id of the context current when the scene became active.
  ::GameContextId ContextId() const { return m_contextId; }

 private:
  ::GameContextId m_contextId;
};

class OmrikSceneManager : public OmrikSingleton<OmrikSceneManager> {
 public:
  static constexpr std::string_view cForceUpdate = "02_ForceUpdate";
  static constexpr std::string_view cAudio = "03_Audio";
  static constexpr std::string_view cLoadingScene = "04_LoadingScreen";
  static constexpr std::string_view cGlobalManagers = "05_GlobalManagers";
  static constexpr std::string_view cIntroScene = "06_Branding";
  static constexpr std::string_view cFrontEndScene = "07_FrontEnd";
  static constexpr std::string_view cMainMenu = "07_MainMenu";
  static constexpr std::string_view cStorySelection = "09_StorySelection";
  static constexpr std::string_view cParentsCorner = "09_ParentsCorner";
  static constexpr std::string_view cCredits = "10_Credits";
  static constexpr std::string_view cPlaySetMgrScene = "13_PlaySetManagers";
  static constexpr std::string_view cPlaySetScene = "14_PlaySetScene";
  static constexpr std::string_view cLibrary = "Library";
  static constexpr std::string_view cDictionary = "Dictionary";
  static constexpr std::string_view cTV = "TV";
  static constexpr std::string_view cGallery = "Gallery";
  static constexpr std::string_view cAgeSelect = "AgeSelect";
  static constexpr std::string_view cStoryBook = "StoryBook";
  static constexpr std::string_view cHub = "School_hub";
  static constexpr std::string_view cRealmSelect = "RealmSelect";
  static constexpr std::string_view cDevScene = "DevScene";

  static std::string_view ForceUpdate() { return cForceUpdate; }
  static std::string_view Audio() { return cAudio; }
  static std::string_view LoadingScene() { return cLoadingScene; }
  static std::string_view GlobalManagers() { return cGlobalManagers; }
  static std::string_view IntroScene() { return cIntroScene; }
  static std::string_view FrontEndScene() { return cFrontEndScene; }
  static std::string_view MainMenu() { return cMainMenu; }
  static std::string_view StorySelection() { return cStorySelection; }
  static std::string_view ParentsCorner() { return cParentsCorner; }
  static std::string_view Credits() { return cCredits; }
  static std::string_view PlaySetManagerScene() { return cPlaySetMgrScene; }
  static std::string_view PlaySetScene() { return cPlaySetScene; }
  static std::string_view Hub() { return cHub; }
  static std::string_view RealmSelect() { return cRealmSelect; }
  static std::string_view DevScene() { return cDevScene; }

  static constexpr int MINIMUM_FRAMES_TO_SHOW_LOADING_SCREEN_FOR = 30;
  // How long the chain waits for the branding animation's end before it goes on without it.
  static constexpr double BRANDING_TIME_OUT_SECONDS = 15.0;

  // Skips the branding intro; honoured only in the editor.
  bool _SkipIntro = false;

  using GameContextChanged = engine::Event<OmrikSceneManager*, const ChangeGameContextArgs&>;
  GameContextChanged OnChangeGameContext;
  // Raised by the start-up chain once the main menu's load has started (the app starts the hub
  // music on it).
  engine::Event<> OnMainMenuLoading;

  void Start() override;

  void LoadScene(std::string_view sceneName, bool showLoadingScreen, bool setActiveScene);
  engine::AsyncOperationPtr LoadSceneAdditivelyAsync(std::string_view sceneName, bool setActiveScene);
  engine::AsyncOperationPtr UnloadAdditiveScene(std::string_view sceneName);
  // Runs the action once the most recent unload has finished.
  void OnFinishUnload(std::function<void()> action);
  void ReloadScene(std::string_view sceneName);
  void IntroAnimFinished() { mIntroIsComplete = true; }
  bool IsIntroCompleted() const { return mIntroIsComplete; }
  bool IsIntro() const { return mIsIntro; }
  const engine::AsyncOperationPtr& Async() const { return mAsync; }
  bool ShouldShowIntro() const;

 private:
  engine::Routine StartupChain();
  engine::Routine IntroStep();
  engine::Routine PreIntroScenes();
  engine::Routine PostIntroStep();
  engine::Routine LoadBehindLoadingScreen(std::string sceneName, bool setActiveScene);
  engine::Routine SetActiveRoutine(engine::AsyncOperationPtr operation, engine::SceneRef scene);
  engine::Routine FinishUnloadRoutine(engine::AsyncOperationPtr unload, std::function<void()> action);
  void StartSetActive(engine::AsyncOperationPtr operation, std::string_view sceneName);

  bool mIntroIsComplete = false;
  bool mIsIntro = false;
  engine::AsyncOperationPtr mAsync;
};

// The state behaviour on the branding animation's end state: tells the scene manager that the
// logo animation has finished.
class OnFinishLogoIntroAnimationState : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace OmrikVault
