// The painting gallery: its rows, the event realm's and the calendar's tiles, the hand-over to
// the canvas, the fitting of the thumbnails' strokes, and the picture table it reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "frame/contexts/CalendarPaintingLookup.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/rewards/DailyRewardManager.h"
#include "frame/save/Serialization.h"
#include "minigames/creative/painting/PaintingGameDataHandler.h"
#include "minigames/creative/painting/PaintingGameLevel.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"
#include "minigames/creative/painting/PaintingGameManager.h"
#include "minigames/creative/painting/PaintingGameSavedLine.h"
#include "minigames/creative/painting/PaintingGameScene.h"
#include "minigames/creative/painting/PaintingGameSerialization.h"
#include "minigames/shared/MinigameResources.h"

using namespace engine;
using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// Opens the painting gallery in a chosen realm and reads back its buttons, their rows, day labels
// and tappability. The lookups for realm and calendar, and any rewards, have to be in place before
// the first frames, since the gallery builds its buttons from them. Layout and DayText turn the
// scene into strings that can be compared whole. Each test has its own data folder, and one
// follows a tap through to the canvas scene.
class PaintingGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("zorbel-gallery-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A folder left by an earlier run that had the same process id would otherwise bring its files
    // along.
    fs::remove_all(root);
    previousData = Application::persistentDataPath();
    Application::SetPersistentDataPath((root / "data").string());
    // This static flag outlives a test, so it goes back to false for the new data folder.
    Serialization::HaveRemovedLegacyVersionFolders = false;
    Screen::SetResolution(1024, 768);
    RegisterPaintingGameScene();
    RegisterPaintingGameLevelSelectScene();
  }
  void TearDown() override {
    // The engine goes first, so scene objects are torn down while the lookups, the cache and the
    // data path are still in place.
    engine.reset();
    RealmLookup::Uninstall();
    CalendarPaintingLookup::Uninstall();
    MinigameResources::ClearCache();
    Screen::Reset();
    Application::SetPersistentDataPath(previousData);
    // With an error code a failed removal is ignored instead of throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  void InRealm(RealmID realm) {
    RealmLookup lookup;
    // The realm is captured by value because the lookup is used long after this method returns.
    lookup.currentRealm = [realm] { return std::optional<RealmID>(realm); };
    RealmLookup::Install(lookup);
  }

  PaintingGameLevelSelectManager& OpenGallery() {
    // Every call builds a new engine. The returned reference lasts as long as the gallery's
    // manager, which ends with the engine or when the canvas takes over.
    engine = std::make_unique<Engine>();
    engine->LoadSceneNow(PaintingGameLevelSelectManager::kSceneName);
    engine->StepFrames(2);
    return *PaintingGameLevelSelectManager::Get();
  }

  // Each button as "row:name", the row "U" or "L", in the order made.
  static std::vector<std::string> Layout(const PaintingGameLevelSelectManager& gallery) {
    std::vector<std::string> out;
    for (const auto& handle : gallery.Buttons()) {
      PaintingGameLevel* b = handle.Get();
      // Anything not directly under the upper row is reported as lower.
      const bool upper = b->transform().parent() == &gallery._UpperRow.Get()->transform();
      out.push_back(std::string(upper ? "U:" : "L:") + b->gameObject().name());
    }
    return out;
  }
  static std::string DayText(const PaintingGameLevel& b) {
    const Text* t = b._ComingSoonDay.Get();
    // A label that is missing or hidden gives an empty string, so text left in a hidden label does
    // not count.
    return t && t->gameObject().activeSelf() ? t->text() : std::string();
  }

  fs::path root;
  std::string previousData;
  std::unique_ptr<Engine> engine;
};

TEST_F(PaintingGalleryTest, TheRealmsPicturesAlternateRowsFromTheUpperOneAndTheViewStartsAtTheLeft) {
  InRealm(RealmID::Hub);
  PaintingGameLevelSelectManager& gallery = OpenGallery();
  EXPECT_EQ(Layout(gallery), (std::vector<std::string>{"U:colouring_01", "L:colouring_02", "U:colouring_03",
                                                       "L:colouring_04", "U:colouring_05", "L:colouring_06"}));
  // Position 0 is the left end of the scroll view.
  EXPECT_FLOAT_EQ(gallery._ScrollRect.Get()->horizontalNormalizedPosition(), 0);
  for (const auto& b : gallery.Buttons()) {
    EXPECT_TRUE(b.Get()->Button.Get()->interactable());
    EXPECT_TRUE(b.Get()->LevelImage.Get()->sprite()) << b.Get()->Path;
  }
}

TEST_F(PaintingGalleryTest, TheEventRealmShowsCollectedPicturesThenUntappableDayTiles) {
  InRealm(RealmID::SarandorEvent);
  // The shipped reward table gives pictures on days 1, 3, 5, 7, 9 and 11; the first two are
  // collected.
  engine = std::make_unique<Engine>();
  // Loaded by hand and not through OpenGallery, because the rewards must be filled in before the
  // first frames run.
  engine->LoadSceneNow(PaintingGameLevelSelectManager::kSceneName);
  auto* rewards = GameObject::Create("DailyRewardManager")->AddComponent<DailyRewardManager>();
  rewards->ResetDailyRewards();
  rewards->AddRewardIntoTheCollection("Reward01");
  rewards->AddRewardIntoTheCollection("Reward03");
  engine->StepFrames(2);
  PaintingGameLevelSelectManager& gallery = *PaintingGameLevelSelectManager::Get();
  // The number in these names is the tile's place in the gallery, not its day: ComingSoon_2 is the
  // third tile and says "Day 5".
  EXPECT_EQ(Layout(gallery), (std::vector<std::string>{"U:desert_sun", "L:lantern_night", "U:ComingSoon_2", "L:ComingSoon_3",
                                                       "U:ComingSoon_4", "L:ComingSoon_5"}));
  const char* days[] = {"Day 5", "Day 7", "Day 9", "Day 11"};
  for (int i = 0; i < 6; ++i) {
    PaintingGameLevel& b = *gallery.Buttons()[static_cast<std::size_t>(i)].Get();
    EXPECT_EQ(b.Index, i);
    // The first two tiles are pictures without a label, so tile 2 takes days[0].
    EXPECT_EQ(DayText(b), i < 2 ? "" : days[i - 2]);
    EXPECT_EQ(b.Button.Get()->interactable(), i < 2);
  }
  // Calling the handler directly goes past the disabled button, so this tests the handler's own
  // refusal.
  gallery.Buttons()[2].Get()->OnClickLevel();
  EXPECT_FALSE(gallery.LevelLoading()) << "a tile to come opens nothing";
}

TEST_F(PaintingGalleryTest, TheCalendarLocksTheHubPicturesOfUnclaimedRewardsOnlyInItsWindow) {
  // Four days claimed; painting rewards on days 3, 8 and 12.
  const std::vector<int> rewardDays{3, 8, 12};
  // The same locks are offered both times; outside the window they must have no effect.
  for (bool christmas : {true, false}) {
    SCOPED_TRACE(christmas ? "in the calendar window" : "outside it");
    InRealm(RealmID::Hub);
    CalendarPaintingLookup calendar;
    calendar.isItChristmasTime = [christmas] { return christmas; };
    // With four days claimed, day 3 is open while days 8 and 12 are locked, so pictures 1 and 2
    // are. The k < 3 test comes first to keep the index within the three reward days.
    calendar.isPaintingLocked = [rewardDays](int k) { return k < 3 && rewardDays[static_cast<std::size_t>(k)] > 4; };
    // No range check here: a date may be asked for pictures 0 to 2 alone.
    calendar.paintingUnlockDate = [rewardDays](int k) { return std::to_string(rewardDays[static_cast<std::size_t>(k)]); };
    CalendarPaintingLookup::Install(calendar);
    PaintingGameLevelSelectManager& gallery = OpenGallery();
    ASSERT_EQ(gallery.Buttons().size(), 6u);
    for (int k = 0; k < 6; ++k) {
      PaintingGameLevel& b = *gallery.Buttons()[static_cast<std::size_t>(k)].Get();
      const bool locked = christmas && (k == 1 || k == 2);
      EXPECT_EQ(b.IsComingSoon(), locked) << k;
      EXPECT_EQ(DayText(b), locked ? "Day " + std::to_string(rewardDays[static_cast<std::size_t>(k)]) : "") << k;
    }
    // Ends this gallery before the next pass installs another lookup.
    engine.reset();
  }
}

TEST_F(PaintingGalleryTest, TheFirstTapOpensTheCanvasWithItsPictureAndLaterTapsAreIgnored) {
  InRealm(RealmID::Hub);
  PaintingGameLevelSelectManager& gallery = OpenGallery();
  EXPECT_FALSE(gallery._BackButton.Get()->interactable()) << "the back button waits half a second";
  // With the two frames from opening this makes 42, or 0.7 s, past the half second.
  engine->StepFrames(40);
  EXPECT_TRUE(gallery._BackButton.Get()->interactable());
  gallery.Buttons()[2].Get()->OnClickLevel();
  // The second tap comes before any frame has run, when the canvas is not yet loaded; the path and
  // index below must still be those of the first.
  gallery.Buttons()[1].Get()->OnClickLevel();
  EXPECT_FALSE(gallery._BackButton.Get()->interactable());
  EXPECT_EQ(gallery.LevelPath, "PaintingGamePictures/Hub/colouring_03");
  EXPECT_EQ(gallery.LevelIndex, 2);
  engine->StepFrames(4);
  // From here the canvas is asked, because the gallery reference no longer points to a living
  // object.
  PaintingGameManager* canvas = PaintingGameManager::Get();
  ASSERT_TRUE(canvas) << "the canvas scene is loaded";
  EXPECT_EQ(canvas->FileName(), "colouring_03");
  EXPECT_EQ(canvas->CurrentLevel, 2);
  EXPECT_EQ(PaintingGameLevelSelectManager::Get(), nullptr) << "the canvas destroys the gallery's manager";
  EXPECT_EQ(engine->FindLoadedScene(PaintingGameLevelSelectManager::kSceneName), nullptr);
}

TEST_F(PaintingGalleryTest, AThumbnailShowsThePaintingAtItsScaleOverPointSixOverTheZoomItWasDrawnAt) {
  engine = std::make_unique<Engine>();
  GameObject* tile = GameObject::Create("Tile");
  auto* fitter = tile->AddComponent<PaintingGameGalleryLineHandler>();
  GameObject* image = GameObject::Create("Image", &tile->transform());
  RectTransform& imageBox = RectTransform::Ensure(*image);
  image->transform().SetPosition(Vector3(300, 200, 0));
  GameObject* lines = GameObject::Create("Lines", &tile->transform());
  // The fitter's references are set by hand, as this tile is built without the gallery scene.
  fitter->_ImageTransform = &imageBox;
  fitter->_LinesTransform = lines;
  // The factor is thumbnail scale / 0.6 / zoom: 0.3 / 0.6 / 2 = 0.25. A stored zoom of 0 counts as
  // 1, which avoids a division by zero.
  const struct {
    float thumbnailScale, zoomWhenDrawn, factor;
  } cases[] = {{0.3f, 2, 0.25f}, {0.6f, 1, 1}, {0.3f, 1, 0.5f}, {0.6f, 0, 1}};
  for (const auto& c : cases) {
    image->transform().SetLocalScale(Vector3(c.thumbnailScale, c.thumbnailScale, 1));
    PaintingGameSavedLineData stroke;
    stroke.LineWidth = 20;
    stroke.ZoomWhenDrawn = c.zoomWhenDrawn;
    stroke.CenterWhenDrawn = PaintingVector3(Vector3(500, 400, 0));
    // Seen from the centre (500, 400) the points lie 40 to the right and 80 below, the second with
    // a depth of 7 that must vanish.
    stroke.Positions = {PaintingVector3(Vector3(540, 400, 0)), PaintingVector3(Vector3(500, 320, 7))};
    PaintingGameLineHandler drawer;
    drawer.DrawSavedLine(stroke, nullptr, *lines, 1);
    // Run after the stroke is drawn, so that the new line is among those it fits.
    fitter->InitLines();
    // Strokes pile up under the same parent from case to case, so the newest is the last child.
    auto* line = lines->transform().children().back()->gameObject().GetComponent<LineRenderer>();
    EXPECT_FLOAT_EQ(line->widthMultiplier(), 20 * c.factor) << c.thumbnailScale << " " << c.zoomWhenDrawn;
    // Offsets shrink by the factor and are laid around the thumbnail's centre: at 0.25 the point
    // is at 300 + 10 = 310.
    EXPECT_EQ(line->GetPosition(0), Vector3(300 + 40 * c.factor, 200, 0));
    EXPECT_EQ(line->GetPosition(1), Vector3(300, 200 - 80 * c.factor, 0)) << "drawn flat";
  }
  // The scroll view moves the thumbnail: its strokes follow.
  image->transform().SetPosition(Vector3(100, 200, 0));
  // InitLines is not called again; an ordinary frame has to move the strokes.
  engine->Step();
  auto* line = lines->transform().children().back()->gameObject().GetComponent<LineRenderer>();
  // The last case had factor 1, so the point lies the full 40 to the right of the new centre at
  // 100.
  EXPECT_EQ(line->GetPosition(0), Vector3(140, 200, 0));
}

TEST(PaintingGameData, PictureNamesAreUniqueAcrossRealmsAndEveryPictureIsDrawn) {
  std::optional<PaintingGameDataTable> table = PaintingGameDataHandler::Load();
  // Stops here if the table did not load, since everything below dereferences it.
  ASSERT_TRUE(table);
  EXPECT_EQ(PaintingGameDataHandler::RepeatedPictureNames(*table), std::vector<std::string>{})
      << "paintings are saved by picture name alone";
  for (RealmID realm : {RealmID::Hub, RealmID::SarandorEvent}) EXPECT_TRUE(table->Find(realm)) << EnumName(realm);
  EXPECT_GE(table->Find(RealmID::Hub)->size(), 6u) << "the six numbered files of the older layout move to the hub";
  for (const auto& [realm, pictures] : *table)
    for (const ActivityPicture& picture : pictures) {
      EXPECT_TRUE(MinigameResources::LoadSprite(std::string(PaintingGameDataHandler::DataPath) + picture.Path)) << picture.Path;
      // The picture name becomes the name of the saved painting's file, so it has to pass as a
      // plain file name.
      EXPECT_TRUE(PaintingGameSerialization::IsPlainFileName(PaintingGameDataHandler::PictureName(picture.Path)));
    }
  for (const char* tile : {"Hub/ComingSoon", "SarandorEvent/ComingSoon"})
    EXPECT_TRUE(MinigameResources::LoadSprite(std::string(PaintingGameDataHandler::DataPath) + tile)) << tile;

  // A small table made by hand shows that the check can find a repeat, which the empty result
  // above cannot.
  PaintingGameDataTable repeated;
  ActivityPicture a, b;
  a.SetPath("Hub/meadow");
  b.SetPath("Sabrae/meadow");
  repeated.Add(RealmID::Hub, {a});
  // The name now occurs three times, across realms and within one, yet it is reported once and
  // without its folder.
  repeated.Add(RealmID::Sabrae, {b, b});
  EXPECT_EQ(PaintingGameDataHandler::RepeatedPictureNames(repeated), std::vector<std::string>{"meadow"});
}

}  // namespace
