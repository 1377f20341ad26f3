/*
 * Starts the app and steps it frame by frame to check its start-up: the order of scene loads, the
 * loading screen, the context raised at the end, and how the chain copes with a silent logo or a
 * failing step. The order of events is read from the captured log and the state from the scene
 * manager. Further tests load and unload extra scenes once the menu is up, and one looks at the
 * drawn pixels. Listeners and switches are set between Launch and the first step, so they are in
 * place before the chain moves.
 */
#include <vector>

#include "AppFixture.h"
#include "frame/OmrikUtils.h"
#include "frame/anim/OmrikUIAnimator.h"
#include "frame/pool/OmrikPoolManager.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"
#include "realms/contexts/RealmManager.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/GlobalManagersInitializer.h"
#include "frame/startup/LoadingScreen.h"
#include "engine/core/Screen.h"
#include "engine/render/ScreenRenderer.h"

using namespace OmrikVault;

namespace {

// Index of the first record containing the text, searching from `from`.
std::size_t Find(const engine::LogCapture& log, const std::string& text, std::size_t from = 0) {
  // Returns npos when no record matches. Passing the index after a hit as the start finds the next
  // one, which is how the order of the steps is checked.
  const auto& r = log.Records();
  for (std::size_t i = from; i < r.size(); ++i)
    if (r[i].text.find(text) != std::string::npos) return i;
  return std::string::npos;
}

TEST_F(AppFixture, StartupChainRunsInOrderAndRaisesTheMainMenuContextOnce) {
  Launch();
  std::vector<GameContextId> raised;
  OmrikSceneManager::Get()->OnChangeGameContext.Add(
      [&](OmrikSceneManager*, const ChangeGameContextArgs& a) { raised.push_back(a.ContextId()); });
  // -1 stands for not yet seen. The first frame with the loading screen up sets shownAt, and only
  // then can a frame without it set hiddenAt.
  double shownAt = -1, hiddenAt = -1;
  while (engine_->time().time < 5.0) {
    engine_->Step();
    if (LoadingScreen* ls = LoadingScreen::Get()) {
      if (ls->IsLoading() && shownAt < 0) shownAt = engine_->time().time;
      if (!ls->IsLoading() && shownAt >= 0 && hiddenAt < 0) hiddenAt = engine_->time().time;
    }
  }
  const char* order[] = {"LoadSceneAdditivelyAsync( 06_Branding )",     "UnloadSceneAsync( 06_Branding )",
                         "LoadSceneAdditivelyAsync( 05_GlobalManagers )", "UserSaveDataManager.Initialize",
                         "LoadSceneAdditivelyAsync( 04_LoadingScreen )", "LoadingScreen.SetVisible: True",
                         "LoadSceneAdditivelyAsync( 03_Audio )",         " Done loading LoadAllAdditiveScenes()"};
  std::size_t at = 0;
  for (const char* step : order) {
    std::size_t found = Find(log_, step, at);
    // Must stop the test here, as npos + 1 wraps to 0 and the next search would begin again at the
    // top of the log.
    ASSERT_NE(found, std::string::npos) << step;
    // Each search goes on after the last hit, so the steps must come in this order, while other
    // records may stand between them.
    at = found + 1;
  }
  // Comparing the whole list proves that the context was raised once and that no other was raised
  // on the way.
  EXPECT_EQ(raised, std::vector<GameContextId>{GameContextId::MainMenu});
  EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::MainMenu);
  EXPECT_EQ(Contexts().PreviousContexts().Count(), 0);
  for (const auto& e : engine::EnumTraits<GameContextId>::kEntries) EXPECT_FALSE(Contexts().WasPreviousContext(e.value));
  ASSERT_GE(shownAt, 0);
  ASSERT_GE(hiddenAt, 0);
  EXPECT_GT(hiddenAt - shownAt, 1.0);
  EXPECT_NE(engine_->activeScene(), nullptr);
  EXPECT_EQ(engine_->activeScene()->name(), "07_MainMenu");
  // The run leaves the save in the versioned folder (it is written when its manager goes).
  input_.reset();
  // Taking the engine down ends the save manager, which writes the file checked below, so this
  // must come before the check.
  engine_.reset();
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "UserDataVersion0057" / "UserSaveData" / "UserSaveData.xml"));
}

// The global managers that callers use without a presence test are there in the running app, and
// the chain's main-menu step started the hub music through its event.
TEST_F(AppFixture, TheGlobalManagersAreUpAndTheHubMusicStartsWithTheMainMenu) {
  LaunchToMainMenu();
  EXPECT_NE(OmrikVault::OmrikUIAnimator::Get(), nullptr);
  EXPECT_NE(OmrikVault::Patterns::OmrikPoolManager::Get(), nullptr);
  EXPECT_NE(OmrikVault::OmrikUtils::Get(), nullptr);
  // The music hangs on this event, and a count of one shows that its listener was added exactly
  // once.
  EXPECT_EQ(OmrikVault::OmrikSceneManager::Get()->OnMainMenuLoading.Count(), 1u);
  auto* audio = OmrikVault::AudioController::Get()->GetTitleSpecificAudioHandler<OmrikVault::ZorbelSpecificAudio>();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->CurrentMusic(), GameAudio::Music::Hub);
}

TEST_F(AppFixture, SkipIntroInTheEditorStartsWithTheGlobalManagersOneFrameAfterStart) {
  engine::Application::SetEditor(true);
  Launch();
  // Set after Launch but before the first step, because the chain starts in that step and chooses
  // its way there.
  OmrikSceneManager::Get()->_SkipIntro = true;
  engine_->Step();  // frame 1: the chain starts and waits one frame
  EXPECT_EQ(Find(log_, "05_GlobalManagers"), std::string::npos);
  engine_->Step();
  EXPECT_NE(Find(log_, "LoadSceneAdditivelyAsync( 05_GlobalManagers )"), std::string::npos);
  engine_->StepSeconds(3);
  EXPECT_EQ(Find(log_, "06_Branding"), std::string::npos);
  EXPECT_NE(engine_->FindLoadedScene("07_MainMenu"), nullptr);
}

TEST_F(AppFixture, MissingBrandingSignalTimesOutInsteadOfHanging) {
  // Puts a scene in place of the logo that holds a bare object, so nothing ever reports the end of
  // the branding.
  engine::SceneCatalog::Register("06_Branding", [](engine::Scene& s) { s.CreateObject("SilentLogo"); });
  Launch();
  // Three seconds beyond the time-out leave room for the rest of the chain to reach the main menu.
  engine_->StepSeconds(OmrikSceneManager::BRANDING_TIME_OUT_SECONDS + 3);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "did not report its end"));
  EXPECT_NE(engine_->FindLoadedScene("07_MainMenu"), nullptr);
}

TEST_F(AppFixture, AFailingStartupStepIsLoggedAndTheOthersStillRun) {
  // A bare engine with two components is used in place of Launch, so the initializer runs without
  // the rest of the app.
  engine_ = std::make_unique<engine::Engine>();
  engine::Scene& s = engine_->CreateScene("Managers");
  auto* save = s.CreateObject("Save")->AddComponent<UserSaveDataManager>();
  auto* init = s.CreateObject("Init")->AddComponent<GlobalManagersInitializer>();
  (void)save;
  // Cleared before the first frame, so the start-up steps find it empty when they run.
  init->_SaveDataManager = nullptr;  // every step that needs it fails
  engine_->StepFrames(3);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Start-up step save failed"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Start-up step localisation failed"));
  EXPECT_TRUE(log_.Contains("Packed file reader ready"));
  // The initializer still reaches its end, so whoever waits for it is not held up by the failed
  // steps.
  EXPECT_TRUE(init->Finished());
}

TEST_F(AppFixture, TwoUnloadsInARowAndOnFinishUnloadWaitsOnlyForTheSecond) {
  LaunchToMainMenu();
  OmrikSceneManager& scenes = *OmrikSceneManager::Get();
  scenes.LoadSceneAdditivelyAsync("TV", false);
  scenes.LoadSceneAdditivelyAsync("DevScene", false);
  engine_->StepFrames(2);
  // The unloads begin one frame apart, so at the checks below the first is done and the second
  // still under way.
  auto first = scenes.UnloadAdditiveScene("TV");
  engine_->Step();
  auto second = scenes.UnloadAdditiveScene("DevScene");
  ASSERT_TRUE(first->isDone());
  ASSERT_FALSE(second->isDone());
  std::int64_t ranAt = -1;
  scenes.OnFinishUnload([&] { ranAt = engine_->time().frameCount; });
  // Had the callback looked at the first unload, which is already over, it could have run at once.
  EXPECT_EQ(ranAt, -1);  // the first unload is over, but only the second counts
  std::int64_t secondDoneAt = -1;
  for (int i = 0; i < 4; ++i) {
    engine_->Step();
    if (second->isDone() && secondDoneAt < 0) secondDoneAt = engine_->time().frameCount;
  }
  ASSERT_GT(secondDoneAt, 0);
  // The callback comes on the frame after the one in which the second unload was seen to be done.
  EXPECT_EQ(ranAt, secondDoneAt + 1);
}

TEST_F(AppFixture, LoadWithoutLoadingScreenNeitherActivatesNorRaises) {
  LaunchToMainMenu();
  int raised = 0;
  // Added after the main menu is up, so the context raised by the start-up is not counted.
  OmrikSceneManager::Get()->OnChangeGameContext.Add([&](auto*, const auto&) { ++raised; });
  OmrikSceneManager::Get()->LoadScene("TV", false, true);
  engine_->StepFrames(5);
  EXPECT_NE(engine_->FindLoadedScene("TV"), nullptr);
  EXPECT_EQ(engine_->activeScene()->name(), "07_MainMenu");
  EXPECT_EQ(raised, 0);
}

TEST_F(AppFixture, SetActiveDuringTheIntroKeepsTheLoadingScreenUp) {
  Launch();
  // Step until the chain is inside its intro window (loading screen up, 30 frames of waiting).
  while (!OmrikSceneManager::Get()->IsIntro()) engine_->Step();
  OmrikSceneManager::Get()->LoadSceneAdditivelyAsync("TV", true);
  for (int i = 0; i < 4; ++i) engine_->Step();
  // Makes sure the four frames did not outlast the intro; after it the loading screen may go down
  // for other reasons and the checks below would prove nothing.
  ASSERT_TRUE(OmrikSceneManager::Get()->IsIntro());
  EXPECT_EQ(engine_->activeScene()->name(), "TV");
  EXPECT_TRUE(LoadingScreen::Get()->IsLoading());
  EXPECT_FALSE(LoadingScreen::Get()->IsHideTimerRunning());
}

}  // namespace

namespace {

// Share of the screen's pixels that are black.
double BlackShare(const engine::FrameBuffer& f) {
  std::size_t black = 0;
  // A channel value below 8 still counts as black, so a nearly black pixel is not missed.
  for (const engine::Color32& p : f.pixels())
    if (p.r < 8 && p.g < 8 && p.b < 8) ++black;
  return static_cast<double>(black) / static_cast<double>(f.pixels().size());
}

TEST_F(AppFixture, TheScreenShowsTheLogoThenTheLoadingScreenAndIsNeverBlackOnTheWay) {
  // Set before Launch, so the whole start-up is drawn at this size. The sample points below, such
  // as (80, 64), rest on it.
  engine::Screen::SetResolution(160, 120);
  Launch();
  if (!engine::ScreenRenderer::available()) GTEST_SKIP() << "no GL context";
  bool logoSeen = false, loadingSeen = false;
  int frame = 0;
  for (; engine_->time().time < 4.0; ++frame) {
    engine_->Step();
    const engine::FrameBuffer& f = engine::ScreenRenderer::Frame();
    // Checked on every frame, so a single black one between two scenes fails the test and is named
    // with its number and time.
    ASSERT_LT(BlackShare(f), 0.5) << "frame " << frame << " at " << engine_->time().time << " s is black";
    const engine::Color32 centre = f.Get(80, 64);
    // The star of the logo is yellow; the loading screen's picture stands above the middle.
    if (engine_->FindLoadedScene("06_Branding") && centre.r > 200 && centre.g > 150 && centre.b < 120) logoSeen = true;
    if (LoadingScreen* ls = LoadingScreen::Get(); ls && ls->IsLoading() && ls->ShownInstance()) {
      const engine::Color32 sky = f.Get(80, 75);
      // A point near the middle that differs from the corner means a picture was drawn there and
      // not only the ground.
      if (sky != f.Get(4, 4)) loadingSeen = true;
    }
  }
  EXPECT_TRUE(logoSeen) << "the branding logo was drawn";
  EXPECT_TRUE(loadingSeen) << "the loading picture was drawn over its ground";
  EXPECT_NE(engine_->FindLoadedScene("07_MainMenu"), nullptr);
  engine::Screen::Reset();
}

}  // namespace
