/*
 * Loads the stickers scene for a chosen realm in a running engine and checks its palette, its
 * backgrounds, a missing data table and the saving of pictures. SetUp redirects process-wide state
 * (data path, screen size, clock) before it creates the engine, and TearDown destroys the engine
 * before it puts that state back. What loading depends on, such as another resource folder, is set
 * before Play, which installs the realm lookup and then loads the scene. The tests then act on the
 * returned manager and step the engine so that the effects of a press can happen.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "base/DebugUtils.h"
#include "frame/contexts/PhotoPermissionQuestion.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/save/FilePaths.h"
#include "frame/save/Serialization.h"
#include "frame/screenshots/ScreenShotManager.h"
#include "minigames/creative/stickers/StickerBackground.h"
#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/creative/stickers/StickersGameScaling.h"
#include "minigames/creative/stickers/StickersGameScene.h"
#include "minigames/creative/stickers/StickersMiniGameManager.h"
#include "minigames/shared/MinigameResources.h"

using namespace engine;
using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// The stickers scene of a realm, in a data folder of the test's own, with the wall clock at a
// fixed instant two hours ahead of UTC locally.
class StickersGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name together keep runs that happen side by side out of each
    // other's folders.
    root = fs::temp_directory_path() / ("zorbel-stickers-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
    previousData = Application::persistentDataPath();
    Application::SetPersistentDataPath((root / "data").string());
    Serialization::HaveRemovedLegacyVersionFolders = false;
    Screen::SetResolution(1024, 768);
    // 14:00 UTC plus 120 minutes is 16:00 local time, so a file name shows which of the two clocks
    // it was made from.
    clock = std::make_shared<ManualClock>(std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours(14),
                                          std::chrono::minutes(120));
    Clock::SetCurrent(clock);
    RegisterStickersGameScene();
    engine = std::make_unique<Engine>();
    GameObject::Create("Shots")->AddComponent<ScreenShotManager>();
  }
  void TearDown() override {
    // The engine goes first, while the clock and the realm lookup its objects were using are still
    // installed.
    engine.reset();
    Clock::SetCurrent(nullptr);
    RealmLookup::Uninstall();
    PhotoPermissionQuestion::Uninstall();
    Resources::SetRoot(previousResources);
    // Cleared after the root is back, so a picture cached from this test's folder cannot answer
    // for the same path in the next test.
    MinigameResources::ClearCache();
    Screen::Reset();
    Application::SetPersistentDataPath(previousData);
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // The lookup must be in place before the scene loads. It outlives this call, so its lambda holds
  // the realm by value.
  StickersMiniGameManager* Play(RealmID realm) {
    RealmLookup lookup;
    lookup.currentRealm = [realm] { return realm; };
    lookup.currentMiniGame = [] { return ActivityID::StickersGame; };
    RealmLookup::Install(lookup);
    engine->LoadSceneNow("StickersGame");
    engine->StepFrames(2);
    return StickersMiniGameManager::Get();
  }
  // A folder that does not exist gives an empty list, just like an empty one. The order of the
  // names is unspecified, so comparing with an exact list suits folders of at most one file.
  static std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      names.push_back(it->path().filename().string());
    return names;
  }
  fs::path InApp() const { return root / "data" / FilePaths::GetVersionFolder() / "ZorbelScreenShots"; }
  fs::path Gallery() const { return root / "data" / "Gallery" / "MyScreenshots"; }

  fs::path root;
  std::string previousData;
  // Read when the fixture is constructed, before a test body can change the root.
  std::string previousResources = Resources::root();
  std::shared_ptr<ManualClock> clock;
  std::unique_ptr<Engine> engine;
};

TEST_F(StickersGameTest, ThePaletteHoldsTheRealmsStickersInTableOrderEachInItsLayer) {
  StickersMiniGameManager* game = Play(RealmID::Ulvenne);
  ASSERT_NE(game, nullptr);
  Transform& content = game->mLayoutGroup.Get()->transform();
  ASSERT_EQ(content.childCount(), 8);
  EXPECT_EQ(content.GetChild(0)->gameObject().name(), "U2_Pim_Head");
  EXPECT_EQ(content.GetChild(7)->gameObject().name(), "pellowick_Hair");
  // X_BodyHair holds both Body and Hair and must go to the body layer, while brush_Blue names no
  // body part and goes to _OthersRoot.
  const std::pair<const char*, const Handle<GameObject>*> layers[] = {
      {"U2_Brask_Arm", &game->_ArmRoot}, {"X_BodyHair", &game->_BodyRoot}, {"Shoe_Foot", &game->_FootRoot},
      {"U2_Pim_Head", &game->_HeadRoot}, {"pellowick_Hair", &game->_HairRoot}, {"brush_Blue", &game->_OthersRoot}};
  for (auto [id, layer] : layers) EXPECT_EQ(game->LayerFor(id), layer->Get()) << id;
  // Ulvenne's stickers cannot be pinched; each entry shows its picture.
  auto* item = content.GetChild(0)->gameObject().GetComponentInChildren<StickersGameDraggable>();
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(item->gameObject().GetComponent<StickersGamePinchScale>()->enabled());
  auto* entry = content.GetChild(0)->gameObject().GetComponent<StickersGameSticker>();
  ASSERT_NE(entry->ActiveImage.Get()->sprite(), nullptr);
  EXPECT_EQ(entry->ActiveImage.Get()->sprite()->rect().height, 448);
}

TEST_F(StickersGameTest, TheChangeButtonCyclesTheBackgroundsFromARandomStartAndWraps) {
  StickersMiniGameManager* game = Play(RealmID::Sabrae);
  StickerBackground* background = game->mStickerBackground.Get();
  ASSERT_EQ(background->ImageCount(), 3);
  const int start = background->ImageIndex();
  // Four presses over three pictures pass the end whatever the start: from 2 the indices are 0, 1,
  // 2, 0.
  for (int i = 1; i <= 4; ++i) {
    background->OnChangeBackground();
    EXPECT_EQ(background->ImageIndex(), (start + i) % 3);
  }
  EXPECT_NE(background->Target.Get()->texture(), nullptr);
}

TEST_F(StickersGameTest, AMissingTableGivesAnEmptyGameWithErrorLinesAndWritesNothing) {
  fs::create_directories(root / "resources");
  Resources::SetRoot((root / "resources").string());
  LogCapture log;
  StickersMiniGameManager* game = Play(RealmID::Sabrae);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->mLayoutGroup.Get()->transform().childCount(), 0);
  EXPECT_TRUE(log.Contains("ReadFileFromXML: Unable to locate XML/StickersGameStickerData"));
  EXPECT_TRUE(log.Contains("File doesnt exist"));
  EXPECT_TRUE(log.Contains("ActiveStickerSetInfo.BackgroudImages.Count == 0"));
  // With no background the change button does nothing (no division by the zero count).
  game->mStickerBackground.Get()->OnChangeBackground();
  EXPECT_EQ(game->mStickerBackground.Get()->ImageIndex(), 0);
  // The folder was created above, so an empty list means that no default table was written in
  // place of the missing one.
  EXPECT_TRUE(Files(root / "resources").empty());
}

TEST_F(StickersGameTest, WithPermissionAPictureGoesToTheAppAndTheGalleryUnderTheTwoClocksNames) {
  PhotoPermissionQuestion::Install([] { return true; });
  StickersMiniGameManager* game = Play(RealmID::Sabrae);
  game->OnPressScreenShot();
  EXPECT_EQ(game->ScreenShots(), 1);
  // One frame after the press the controls are hidden for the picture; they must be back once the
  // 1.2 seconds have run.
  engine->Step();
  EXPECT_FALSE(game->_Buttons.Get()->activeSelf());
  EXPECT_FALSE(game->mCharacterSelection.Get()->activeSelf());
  engine->StepSeconds(1.2);
  EXPECT_TRUE(game->_Buttons.Get()->activeSelf());
  EXPECT_TRUE(game->_BackButton.Get()->activeSelf());
  // The app's copy is named by UTC (14) and the gallery's copy by local time (16).
  EXPECT_EQ(Files(InApp()), std::vector<std::string>{"Zorbel_2026_03_07_14_00_00_000.jpg"});
  EXPECT_EQ(Files(Gallery()), std::vector<std::string>{"Zorbel_2026_03_07_16_00_00_000.jpg"});
}

TEST_F(StickersGameTest, WithoutPermissionNothingIsCapturedButThePressIsCounted) {
  StickersMiniGameManager* game = Play(RealmID::Sabrae);
  LogCapture log;
  game->OnPressScreenShot();
  game->OnPressScreenShot();
  engine->StepSeconds(2);
  EXPECT_EQ(game->ScreenShots(), 2);
  EXPECT_TRUE(game->_Buttons.Get()->activeSelf());
  EXPECT_TRUE(Files(InApp()).empty());
  // Stronger than an empty list: the gallery folder must not even have been created.
  EXPECT_FALSE(fs::exists(Gallery()));
  EXPECT_TRUE(log.Contains("No photo permission"));
}

}  // namespace
