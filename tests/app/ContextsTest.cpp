/*
 * Drives context changes and the loading screen through the running app and judges them by the
 * loaded scenes, the save counter, the history and the log. A test first sets the realm or
 * minigame on its manager, because the context reads its scene from there, then asks for the
 * change and steps the engine, since scenes come and go over several frames. What is checked
 * before the first step is therefore what the call does at once, such as writing the save or
 * refusing. The managers are reached through their static Get() and belong to the launched app, so
 * they are fetched only after a launch.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "engine/ui/RectTransform.h"
#include "minigames/MinigameContext.h"
#include "realms/contexts/RealmManager.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/LoadingScreen.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameManager.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmContext.h"

using namespace OmrikVault;

namespace {

// The manager lists its history newest first: after MainMenu, Realm and Minigame in turn, this
// gives {Realm, MainMenu} while Minigame is current.
std::vector<GameContextId> History(const GameContextManager& m) {
  std::vector<GameContextId> ids;
  for (IGameContext* c : m.PreviousContexts()) ids.push_back(c->GetContextId());
  return ids;
}

TEST_F(AppFixture, MainMenuToRealmToMinigameAndBack) {
  LaunchToMainMenu();
  // The launch may have saved already, so later checks count from this number and not from zero.
  int saves = UserSaveDataManager::Get()->saveCount();

  RealmManager::Get()->SetCurrentRealm(RealmID::Sabrae);
  Contexts().ChangeContext(GameContextId::Realm, true);
  EXPECT_EQ(UserSaveDataManager::Get()->saveCount(), saves + 1);  // written before the next context is entered
  engine_->StepSeconds(2);
  EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::Realm);
  EXPECT_NE(engine_->FindLoadedScene("Quenmoor"), nullptr);
  EXPECT_EQ(engine_->FindLoadedScene("07_MainMenu"), nullptr);

  ActivityManager::Get()->CurrentMiniGame = ActivityID::JigsawGame;
  Contexts().ChangeContext(GameContextId::Minigame, true);
  engine_->StepSeconds(2);
  EXPECT_NE(engine_->FindLoadedScene("JigsawGame"), nullptr);
  EXPECT_EQ(engine_->FindLoadedScene("Quenmoor"), nullptr);
  EXPECT_EQ(History(Contexts()), (std::vector<GameContextId>{GameContextId::Realm, GameContextId::MainMenu}));

  Contexts().GoToPreviousContext();
  engine_->StepSeconds(2);
  EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::Realm);
  EXPECT_NE(engine_->FindLoadedScene("Quenmoor"), nullptr);
  EXPECT_EQ(engine_->FindLoadedScene("JigsawGame"), nullptr);
  // Going back is itself recorded as a change: the minigame just left comes first, Realm follows
  // and MainMenu is no longer listed.
  EXPECT_EQ(History(Contexts()), (std::vector<GameContextId>{GameContextId::Minigame, GameContextId::Realm}));
  // One save for each of the three changes: to the realm, to the minigame and back.
  EXPECT_EQ(UserSaveDataManager::Get()->saveCount(), saves + 3);
  EXPECT_FALSE(LoadingScreen::Get()->IsLoading());
}

TEST_F(AppFixture, ASecondChangeDuringAChangeIsDropped) {
  LaunchToMainMenu();
  // No frame is stepped between the three calls, so the first change is still running when the
  // others arrive. They are dropped, not queued: neither the same target again nor a different one
  // is loaded later.
  Contexts().ChangeContext(GameContextId::Hub, true);
  Contexts().ChangeContext(GameContextId::Hub, true);
  Contexts().ChangeContext(GameContextId::JukeBox, true);
  engine_->StepSeconds(2);
  EXPECT_EQ(log_.Count("LoadSceneAdditivelyAsync( School_hub )"), 1);
  EXPECT_EQ(log_.Count("LoadSceneAdditivelyAsync( TV )"), 0);
  EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::Hub);
  // Entering the hub also makes it the current realm, though the test never sets one.
  EXPECT_EQ(RealmManager::Get()->CurrentRealm(), RealmID::Hub);
}

TEST_F(AppFixture, RefusedChangesLeaveTheManagerAbleToChange) {
  LaunchToMainMenu();
  Contexts().GoToPreviousContext();  // empty history
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "no previous context"));
  Contexts().ChangeContext(GameContextId::Library, true);  // no context registered
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "no context is registered for Library"));
  // A refusal must not leave the manager marked as changing, or it would drop the later changes as
  // well; the DevScene change below shows that it still accepts one.
  EXPECT_FALSE(Contexts().IsChangingContext());
  Contexts().ChangeContext(GameContextId::DevScene, true);
  engine_->StepSeconds(2);
  EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::DevScene);
  EXPECT_NE(engine_->FindLoadedScene("DevScene"), nullptr);
}

TEST_F(AppFixture, MinigameSceneNames) {
  LaunchToMainMenu();
  RealmManager::Get()->SetCurrentRealm(RealmID::Zintobo2);
  ActivityManager::Get()->CurrentMiniGame = ActivityID::HiddenObjectGame;
  // The hidden object game has its scene name built with the realm, while the maze keeps one name
  // whatever the realm is.
  EXPECT_EQ(MinigameContext::GetMinigameScene(), "HiddenObjectGameZintobo2");
  ActivityManager::Get()->CurrentMiniGame = ActivityID::MazeGame;
  EXPECT_EQ(MinigameContext::GetMinigameScene(), "MazeGame");
  ActivityManager::Get()->CurrentMiniGame = ActivityID::PaintingGame;
  EXPECT_EQ(MinigameContext::GetMinigameScene(), "PaintingGameLevelSelect");
  // The answer for the painting game depends on what is open. With no painting objects it is the
  // level select; with a painting manager and a gallery present it is the game itself. The lookup
  // also destroys the gallery, so it is no plain getter and must not be called just to look.
  engine::Scene& scratch = engine_->CreateScene("Scratch");
  scratch.CreateObject("Canvas")->AddComponent<PaintingGameManager>();
  auto* gallery = scratch.CreateObject("Gallery")->AddComponent<PaintingGameLevelSelectManager>();
  EXPECT_EQ(MinigameContext::GetMinigameScene(), "PaintingGame");
  EXPECT_TRUE(gallery->gameObject().IsDestroyed());  // the gallery was told to exit
  // A scene name need not be the realm's own name, so it has to come from this lookup.
  EXPECT_EQ(RealmContext::SceneNameOf(RealmID::Sabrae), "Quenmoor");
  EXPECT_EQ(RealmContext::SceneNameOf(RealmID::SarandorEvent), "SarandorEvent");
}

TEST_F(AppFixture, LeavingTheMinigameKeepsOtherListeners) {
  LaunchToMainMenu();
  int othersHeard = 0;
  // The global managers' own listeners (the onboarding dispatcher's) stay too.
  const std::size_t globalListeners = OmrikSceneManager::Get()->OnChangeGameContext.Count();
  OmrikSceneManager::Get()->OnChangeGameContext.Add([&](auto*, const auto&) { ++othersHeard; });
  ActivityManager::Get()->CurrentMiniGame = ActivityID::CatchGame;
  Contexts().ChangeContext(GameContextId::Minigame, true);
  engine_->StepSeconds(2);
  Contexts().ChangeContext(GameContextId::MainMenu, true);
  engine_->StepSeconds(2);
  EXPECT_EQ(othersHeard, 2);  // raised after each set-active load, and still subscribed
  // The count must return to the starting one plus the listener added above. Fewer would mean that
  // leaving the minigame removed listeners of others, more that something stayed subscribed.
  EXPECT_EQ(OmrikSceneManager::Get()->OnChangeGameContext.Count(), globalListeners + 1);
}

// One minigame straight to another: the first one's scene goes, not a scene of the second's name.
TEST_F(AppFixture, OneMinigameStraightToAnotherUnloadsTheFirstScene) {
  LaunchToMainMenu();
  ActivityManager::Get()->CurrentMiniGame = ActivityID::JigsawGame;
  Contexts().ChangeContext(GameContextId::Minigame, true);
  engine_->StepSeconds(2);
  ASSERT_NE(engine_->FindLoadedScene("JigsawGame"), nullptr);
  // From here on CurrentMiniGame names the maze while the jigsaw scene is still loaded. An exit
  // that looked the name up now would try to unload MazeGame and leave JigsawGame behind.
  ActivityManager::Get()->CurrentMiniGame = ActivityID::MazeGame;
  // The context id stays Minigame, and the change is carried out all the same.
  Contexts().ChangeContext(GameContextId::Minigame, true);
  engine_->StepSeconds(2);
  EXPECT_NE(engine_->FindLoadedScene("MazeGame"), nullptr);
  EXPECT_EQ(engine_->FindLoadedScene("JigsawGame"), nullptr);
  Contexts().ChangeContext(GameContextId::MainMenu, true);
  engine_->StepSeconds(2);
  EXPECT_EQ(engine_->FindLoadedScene("MazeGame"), nullptr);
}

// A context whose exit starts no unload, or throws before it, changes in the same order as any
// other: the save is written first and the next context is entered in a later frame.
class ExitWithoutUnload : public IGameContext {
 public:
  explicit ExitWithoutUnload(bool throws) : throws_(throws) {}
  void OnEnterContext() override {
    if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->LoadScene(OmrikSceneManager::cDevScene, true, true);
  }
  void OnUpdateContext() override {}
  void OnExitContext() override {
    // Thrown before anything else happens, so the manager gets neither an unload to wait for nor a
    // normal return.
    if (throws_) throw std::runtime_error("exit failed");
  }
  // The app already has a context with this id, so registering this one has to put it in that
  // one's place.
  GameContextId GetContextId() const override { return GameContextId::DevScene; }

 private:
  bool throws_;
};

TEST_F(AppFixture, AChangeFromAnExitThatStartsNoUnloadEntersAfterTheSaveInALaterFrame) {
  for (bool throws : {false, true}) {
    LaunchToMainMenu();
    Contexts().Register(std::make_unique<ExitWithoutUnload>(throws));
    Contexts().ChangeContext(GameContextId::DevScene, true);
    engine_->StepSeconds(2);
    ASSERT_EQ(Contexts().CurrentContextId(), GameContextId::DevScene);
    const int saves = UserSaveDataManager::Get()->saveCount();
    Contexts().ChangeContext(GameContextId::Hub, true);
    // Checked before any frame is stepped: the save is written within the call, even when the exit
    // throws.
    EXPECT_EQ(UserSaveDataManager::Get()->saveCount(), saves + 1);
    EXPECT_TRUE(Contexts().IsChangingContext()) << "not entered within the call";
    EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::DevScene);
    engine_->StepSeconds(2);
    EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::Hub);
    EXPECT_FALSE(LoadingScreen::Get()->IsLoading());
    // The test framework runs these two only around the whole test, so the second pass calls them
    // itself to get a fresh data folder, catalogs and engine. The closing SetUp also leaves a
    // valid state for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(AppFixture, AChangeToTheTelescopeIsRefusedAndLeavesNoLoadingScreen) {
  LaunchToMainMenu();
  Contexts().ChangeContext(GameContextId::RealmViewTelescope, true);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "RealmViewTelescope has no screen to enter"));
  EXPECT_FALSE(Contexts().IsChangingContext());
  // Two seconds more show that the refused change does not start late; the history stays empty
  // because no context was left.
  engine_->StepSeconds(2);
  EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::MainMenu);
  EXPECT_FALSE(LoadingScreen::Get()->IsLoading());
  EXPECT_TRUE(Contexts().PreviousContexts().Count() == 0);
}

TEST_F(AppFixture, RealmInProgressRules) {
  LaunchToMainMenu();
  RealmManager& realms = *RealmManager::Get();
  ActivityManager& activity = *ActivityManager::Get();
  // Setting a return point also raises ReturnPlayerToSavedPosition, which the checks below watch.
  activity.SetReturnPoint(engine::Vector3(1, 2, 3));
  // The hub and the event realm do not count as progress: InProgressRealm keeps its starting
  // value, Hub, and the return point survives.
  for (RealmID ignored : {RealmID::Hub, RealmID::SarandorEvent}) {
    realms.SetCurrentRealm(ignored);
    realms.SetRealmInProgress();
    EXPECT_EQ(realms.InProgressRealm, RealmID::Hub);
    EXPECT_TRUE(activity.ReturnPlayerToSavedPosition);
  }
  realms.SetCurrentRealm(RealmID::Ulvenne);
  realms.SetRealmInProgress();
  EXPECT_EQ(realms.InProgressRealm, RealmID::Ulvenne);
  // A new realm in progress drops the return point, so it has to be set again before the next
  // check.
  EXPECT_FALSE(activity.ReturnPlayerToSavedPosition);
  activity.SetReturnPoint(engine::Vector3(1, 2, 3));
  realms.SetRealmInProgress();  // the same realm again keeps the return point
  EXPECT_TRUE(activity.ReturnPlayerToSavedPosition);
}

class LoadingScreenTest : public AppFixture {
 protected:
  // The base SetUp has to run first, as it fills the catalogs that the launch opens its scenes
  // from. The screen pointer is borrowed from the launched app and is valid until TearDown
  // destroys the engine.
  void SetUp() override {
    AppFixture::SetUp();
    LaunchToMainMenu();
    screen = LoadingScreen::Get();
  }
  void StepFor(double seconds) { engine_->StepSeconds(seconds); }
  LoadingScreen* screen = nullptr;
};

TEST_F(LoadingScreenTest, TemplateByRealm) {
  // 0 is the generic picture, used for realms without one of their own. Two realms may share a
  // picture: Sarandor and its event both give 5.
  const std::pair<RealmID, int> table[] = {
      {RealmID::Hub, 0},      {RealmID::Sabrae, 1},   {RealmID::Pellomar, 0},       {RealmID::Ulvenne, 2},
      {RealmID::Zintobo2, 3}, {RealmID::Maxovars, 7}, {RealmID::Pavrel, 0},         {RealmID::Kestrow4, 4},
      {RealmID::Ulvenne2, 6}, {RealmID::ChristmasEvent, 0}, {RealmID::SarandorEvent, 5}, {RealmID::Sarandor, 5},
      {RealmID::Orvessa, 0},  {RealmID::Zamirel, 0}};
  for (auto [realm, index] : table) {
    RealmManager::Get()->SetCurrentRealm(realm);
    EXPECT_EQ(screen->GetLoadingScreenType(), index) << engine::EnumName(realm);
  }
  RealmManager::Get()->SetCurrentRealm(RealmID::Maxovars);
  screen->Show(true, false);
  ASSERT_NE(screen->ShownInstance(), nullptr);
  EXPECT_EQ(screen->ShownInstance()->name(), "LoadingScreen_7");
  // The second flag asks for the generic picture: Maxovars is still the current realm, yet
  // template 0 is shown instead of 7.
  screen->Show(true, true);
  EXPECT_EQ(screen->ShownInstance()->name(), "LoadingScreen_0");
}

TEST_F(LoadingScreenTest, ThePictureFillsItsRootWhateverOffsetsItsTemplateHas) {
  engine::TemplateCatalog::Register("LoadingScenes/LoadingScreen_0", [](engine::GameObject& root) {
    engine::RectTransform& rect = engine::RectTransform::Ensure(root);
    rect.SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    // With stretched anchors these offsets leave a border of 40 on each side, so a root of 1024 x
    // 768 would get a picture of 944 x 688. Showing it must reset both offsets to zero.
    rect.SetOffsetMin(engine::Vector2(40, 40));
    rect.SetOffsetMax(engine::Vector2(-40, -40));
  });
  screen->Show(true, true);
  ASSERT_NE(screen->ShownInstance(), nullptr);
  engine::RectTransform* rect = engine::RectTransform::Of(*screen->ShownInstance());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->offsetMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->offsetMax(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
}

// The screen stays up at least one second after Show. Hide is asked for at 0.2 s, the screen is
// still up at 0.95 s and gone at 1.05 s.
TEST_F(LoadingScreenTest, MinimumVisibleTime) {
  screen->Show(true, false);
  StepFor(0.2);
  screen->Hide();
  EXPECT_TRUE(screen->IsLoading());
  StepFor(0.75);
  EXPECT_TRUE(screen->IsLoading());
  StepFor(0.1);
  EXPECT_FALSE(screen->IsLoading());

  screen->Show(true, false);
  StepFor(2);
  screen->Hide();
  // The minimum has long passed, so Hide takes effect within the call, with no frame needed.
  EXPECT_FALSE(screen->IsLoading());

  screen->Show(true, false);
  StepFor(0.8);
  screen->Show(true, false);  // restarts the minimum time
  screen->Hide();
  StepFor(0.9);
  // 1.7 s after the first Show but only 0.9 s after the second, which is the one that counts; at
  // 1.1 s the screen is gone.
  EXPECT_TRUE(screen->IsLoading());
  StepFor(0.2);
  EXPECT_FALSE(screen->IsLoading());
}

TEST_F(LoadingScreenTest, MissingTemplateFallsBackToTheGenericPicture) {
  engine::TemplateCatalog::Register("LoadingScenes/LoadingScreen_0", [](engine::GameObject&) {});
  // Clearing empties the whole catalog. With only the generic picture registered again, the
  // template that Sabrae asks for cannot be found.
  engine::TemplateCatalog::Clear();
  engine::TemplateCatalog::Register("LoadingScenes/LoadingScreen_0", [](engine::GameObject&) {});
  RealmManager::Get()->SetCurrentRealm(RealmID::Sabrae);
  screen->Show(true, false);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "LoadingScreen_1 is missing"));
  ASSERT_NE(screen->ShownInstance(), nullptr);
  EXPECT_EQ(screen->ShownInstance()->name(), "LoadingScreen_0");
}

TEST_F(LoadingScreenTest, QuickTransitionHidesAfterOneSecond) {
  // No Hide is called here: the transition ends by itself, between 0.9 and 1.1 s.
  screen->QuickTransition();
  EXPECT_TRUE(screen->IsLoading());
  StepFor(0.9);
  EXPECT_TRUE(screen->IsLoading());
  StepFor(0.2);
  EXPECT_FALSE(screen->IsLoading());
}

}  // namespace

#include "engine/ui/Button.h"
#include "frame/contexts/ChangeSceneButton.h"

namespace {

TEST_F(AppFixture, ChangeSceneButtonChangesToItsContext) {
  LaunchToMainMenu();
  engine::Scene* menu = engine_->FindLoadedScene("07_MainMenu");
  engine::GameObject* go = menu->CreateObject("GoToHub");
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<OmrikVault::ChangeSceneButton>()->GameContextId = GameContextId::Hub;
  engine_->Step();  // the button handler is added when the component starts
  button->Press();
  // The button lives in the menu's scene, which goes when the main menu is left, so its pointer
  // must not be used after this step.
  engine_->StepSeconds(2);
  EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::Hub);
  EXPECT_NE(engine_->FindLoadedScene("School_hub"), nullptr);
}

}  // namespace
