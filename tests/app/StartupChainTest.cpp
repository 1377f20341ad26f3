#include <vector>

#include "AppFixture.h"
#include "realms/contexts/RealmManager.h"
#include "frame/save/UserSaveDataManager.h"
#include "frame/startup/GlobalManagersInitializer.h"
#include "frame/startup/LoadingScreen.h"

using namespace OmrikVault;

namespace {

// Index of the first record containing the text, searching from `from`.
std::size_t Find(const engine::LogCapture& log, const std::string& text, std::size_t from = 0) {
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
    ASSERT_NE(found, std::string::npos) << step;
    at = found + 1;
  }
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
  engine_.reset();
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "UserDataVersion0057" / "UserSaveData" / "UserSaveData.xml"));
}

TEST_F(AppFixture, SkipIntroInTheEditorStartsWithTheGlobalManagersOneFrameAfterStart) {
  engine::Application::SetEditor(true);
  Launch();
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
  engine::SceneCatalog::Register("06_Branding", [](engine::Scene& s) { s.CreateObject("SilentLogo"); });
  Launch();
  engine_->StepSeconds(OmrikSceneManager::BRANDING_TIME_OUT_SECONDS + 3);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "did not report its end"));
  EXPECT_NE(engine_->FindLoadedScene("07_MainMenu"), nullptr);
}

TEST_F(AppFixture, AFailingStartupStepIsLoggedAndTheOthersStillRun) {
  engine_ = std::make_unique<engine::Engine>();
  engine::Scene& s = engine_->CreateScene("Managers");
  auto* save = s.CreateObject("Save")->AddComponent<UserSaveDataManager>();
  auto* init = s.CreateObject("Init")->AddComponent<GlobalManagersInitializer>();
  (void)save;
  init->_SaveDataManager = nullptr;  // every step that needs it fails
  engine_->StepFrames(3);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Start-up step save failed"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Start-up step localisation failed"));
  EXPECT_TRUE(log_.Contains("Packed file reader ready"));
  EXPECT_TRUE(init->Finished());
}

TEST_F(AppFixture, TwoUnloadsInARowAndOnFinishUnloadWaitsOnlyForTheSecond) {
  LaunchToMainMenu();
  OmrikSceneManager& scenes = *OmrikSceneManager::Get();
  scenes.LoadSceneAdditivelyAsync("TV", false);
  scenes.LoadSceneAdditivelyAsync("DevScene", false);
  engine_->StepFrames(2);
  auto first = scenes.UnloadAdditiveScene("TV");
  engine_->Step();
  auto second = scenes.UnloadAdditiveScene("DevScene");
  ASSERT_TRUE(first->isDone());
  ASSERT_FALSE(second->isDone());
  std::int64_t ranAt = -1;
  scenes.OnFinishUnload([&] { ranAt = engine_->time().frameCount; });
  EXPECT_EQ(ranAt, -1);  // the first unload is over, but only the second counts
  std::int64_t secondDoneAt = -1;
  for (int i = 0; i < 4; ++i) {
    engine_->Step();
    if (second->isDone() && secondDoneAt < 0) secondDoneAt = engine_->time().frameCount;
  }
  ASSERT_GT(secondDoneAt, 0);
  EXPECT_EQ(ranAt, secondDoneAt + 1);
}

TEST_F(AppFixture, LoadWithoutLoadingScreenNeitherActivatesNorRaises) {
  LaunchToMainMenu();
  int raised = 0;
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
  ASSERT_TRUE(OmrikSceneManager::Get()->IsIntro());
  EXPECT_EQ(engine_->activeScene()->name(), "TV");
  EXPECT_TRUE(LoadingScreen::Get()->IsLoading());
  EXPECT_FALSE(LoadingScreen::Get()->IsHideTimerRunning());
}

}  // namespace
