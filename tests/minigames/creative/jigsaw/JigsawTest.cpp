// The jigsaw: snapping onto the piece's own slot, the three scatter bands, the countdown, the
// sparks, completion and play-again, the gallery's rows with coming-soon tiles, the difficulty
// slider and the round timer.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/core/Application.h"
#include "frame/rewards/DailyRewardManager.h"
#include "frame/contexts/RealmLookup.h"
#include "minigames/creative/jigsaw/JigsawGameGallery.h"
#include "minigames/creative/jigsaw/JigsawGameScene.h"
#include "minigames/creative/jigsaw/JigsawPuzzleController.h"
#include "minigames/creative/jigsaw/JigsawUI.h"
#include "minigames/creative/jigsaw/JigsawUIManager.h"
#include "minigames/creative/jigsaw/PuzzleTile.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameSceneRun.h"

using namespace engine;
using namespace OmrikVault;

namespace {

// Runs the jigsaw scene in a real engine and checks it through its singletons. Open loads the
// scene for a realm, Play picks a difficulty and taps the first gallery tile, and Seconds moves
// the clock through countdowns and fades. Drags are made by calling the piece's handlers directly,
// so no pointer has to hit anything. Play needs an opened scene whose gallery has a tile, and the
// pointers it leads to last no longer than that puzzle. The fixture also moves the process-wide
// data path to a folder of its own and puts it back afterwards.
class JigsawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The size enters the expected numbers below: the scatter bands are fractions of 1024 by 768,
    // and the spark scale uses 768 / 600.
    Screen::SetResolution(1024, 768);
    RegisterJigsawGameScene();
    // The reward record is written in a folder of the test's own.
    dataFolder = std::filesystem::temp_directory_path() / ("zorbel-jigsaw-" + std::to_string(::getpid()));
    // The data path is shared by the whole process, so the old value is kept for TearDown to
    // restore.
    previousData = Application::persistentDataPath();
    Application::SetPersistentDataPath(dataFolder.string());
  }
  void TearDown() override {
    // The scene closes while the data path still points at the test's folder, so a write during
    // shutdown lands there, before the folder is deleted.
    run.Close();
    Application::SetPersistentDataPath(previousData);
    std::filesystem::remove_all(dataFolder);
    MinigameResources::ClearCache();
    Screen::Reset();
  }

  void Open(RealmID realm = RealmID::Sabrae) { run.Open("JigsawGame", realm); }
  void Seconds(float s) { run.Seconds(s); }

  // Opens the realm's first picture at that difficulty and waits out the countdown.
  JigsawPuzzleController* Play(Difficulty difficulty, bool waitForPieces = true) {
    // Set before the tap, because the puzzle takes its piece count from it: Easy gives 4 pieces,
    // Hard 8, Experimental 20.
    JigsawUIManager::Get()->SelectedDifficulty = difficulty;
    JigsawGameGalleryHandler* gallery = JigsawGameGalleryHandler::Get();
    auto* tile = gallery->buttons().front().Get()->GetComponent<JigsawGameGalleryButton>();
    gallery->OnClickGalleryButton(tile->Picture.Get()->texture());
    // This one step brings the puzzle up, so the controller can be fetched even when the countdown
    // is not waited out.
    engine->Step();
    // The countdown lasts 3 s; the extra 0.2 s keeps the wait clear of the frame on which it ends.
    if (waitForPieces) Seconds(3.2f);
    return JigsawPuzzleController::Get();
  }

  // The index is the piece's place in the controller's list and must be below pieces().size().
  static PuzzlePiece* Piece(JigsawPuzzleController* c, std::size_t i) {
    return c->pieces()[i].Get()->GetComponent<PuzzlePiece>();
  }
  // A drag of the piece that ends at `to`.
  void DragTo(PuzzlePiece* piece, Vector3 to) {
    PointerEventData data;
    // The same end point serves begin, drag and end, and z is dropped as on a real screen.
    data.position = Vector2(to.x, to.y);
    piece->OnBeginDrag(data);
    piece->OnDrag(data);
    piece->OnEndDrag(data);
  }
  static std::vector<std::string> ChildNames(const Handle<GameObject>& row) {
    std::vector<std::string> names;
    // Names come in sibling order, which the row expectations rely on. A destroyed object may
    // still hang under its parent, so it is skipped.
    for (Transform* t : row.Get()->transform().children())
      if (!t->gameObject().IsDestroyed()) names.push_back(t->gameObject().name());
    return names;
  }

  std::filesystem::path dataFolder;
  std::string previousData;
  minigametest::MinigameSceneRun run;
  // Refers to the unique_ptr inside run and not to the Engine, so it stays right when a test
  // closes the run and opens another. It has to be declared after run.
  std::unique_ptr<Engine>& engine = run.engine;
};

TEST_F(JigsawTest, APieceSnapsOnlyCloserThanNinetyPixelsToItsOwnSlot) {
  Open();
  JigsawPuzzleController* c = Play(Difficulty::Easy);
  // An assertion that stops the test, since pieces 0 to 3 are indexed below.
  ASSERT_EQ(c->pieces().size(), 4u);
  const struct {
    float offset;
    bool snaps;
  } cases[] = {{89.9f, true}, {90.0f, false}};
  // The offset lies along x alone, so it equals the distance to the slot: 89.9 snaps and exactly
  // 90 does not, which makes the limit exclusive.
  for (std::size_t i = 0; i < 2; ++i) {
    PuzzlePiece* piece = Piece(c, i);
    const Vector3 slot = piece->SlotLocation.Get()->transform().position();
    DragTo(piece, slot + Vector3(cases[i].offset, 0, 0));
    EXPECT_EQ(piece->Deactivated(), cases[i].snaps) << cases[i].offset;
    if (cases[i].snaps) {
      // A snapped piece moves the remaining 89.9 pixels and sits exactly on the slot.
      EXPECT_EQ(piece->transform().position(), slot);
    }
  }
  // Dropped right on another piece's slot, a piece stays loose.
  PuzzlePiece* third = Piece(c, 2);
  DragTo(third, Piece(c, 3)->SlotLocation.Get()->transform().position());
  EXPECT_FALSE(third->Deactivated());
  Seconds(1);
  // Of the three pieces dropped, piece 0 alone snapped.
  EXPECT_EQ(c->piecesPlaced(), 1);
}

TEST_F(JigsawTest, PiecesScatterLeftRightBottomInTurnFromARandomFirstBand) {
  Open();
  JigsawPuzzleController* c = Play(Difficulty::Experimental);
  ASSERT_EQ(c->pieces().size(), 20u);
  const float W = 1024, H = 768;
  // Widths are measured from the left edge and mirrored for the right band, which runs from W - HE
  // to W - HS.
  const float HS = c->HorizontalPieceSpawnAreaRatioStart * W, HE = c->HorizontalPieceSpawnAreaRatioEnd * W;
  const float VS = c->VerticalPieceSpawnAreaRatioStart * H, VE = c->VerticalPieceSpawnAreaRatioEnd * H;
  // Gives 0 for left, 1 for right, 2 for bottom and -1 for outside them all. The bottom is tried
  // first, so a point at exactly y = VE counts as bottom.
  auto bandOf = [&](Vector3 p) {
    if (p.y >= VS && p.y <= VE && p.x >= HS && p.x <= W - HS) return 2;
    if (p.y < VE || p.y > H - VE) return -1;
    if (p.x >= HS && p.x <= HE) return 0;
    if (p.x >= W - HE && p.x <= W - HS) return 1;
    return -1;
  };
  std::set<int> firsts;
  // Fixed seeds make the run repeatable; the twelve together must start in each of the three bands
  // at least once.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Random::SeedAll(seed);
    c->RandomlyShufflePieces();
    const int first = bandOf(c->pieces()[0].Get()->transform().position());
    // Without this stop a first piece outside the bands would pass its own check below, as (-1 +
    // 0) % 3 is -1 too.
    ASSERT_GE(first, 0);
    firsts.insert(first);
    for (std::size_t i = 0; i < c->pieces().size(); ++i) {
      const Vector3 p = c->pieces()[i].Get()->transform().position();
      // If the first piece lands at the bottom (2), the next ones go left (0), right (1) and
      // bottom again.
      EXPECT_EQ(bandOf(p), (first + static_cast<int>(i)) % 3) << "seed " << seed << " piece " << i;
      EXPECT_EQ(p.z, 0);
    }
  }
  EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(JigsawTest, SparksShrinkAsFewerPiecesAreLeft) {
  // With 12 or more loose pieces the scale is 6 at height 600. Each piece below 12 adds 0.5, so
  // one piece gives 6 + 11 * 0.5 = 11.5. The result grows with height: 1200 doubles 6 to 12.
  const struct {
    int loose;
    float height, scale;
  } cases[] = {{20, 600, 6}, {12, 600, 6}, {11, 600, 6.5f}, {1, 600, 11.5f}, {20, 1200, 12}};
  for (const auto& k : cases) EXPECT_FLOAT_EQ(PuzzlePiece::SparkScale(k.loose, k.height), k.scale) << k.loose;
}

TEST_F(JigsawTest, TheFirstSnapOfTwentyPiecesHasTheSmallestSparks) {
  Open();
  JigsawPuzzleController* c = Play(Difficulty::Experimental);
  PuzzlePiece* piece = Piece(c, 0);
  GameObject* slot = piece->SlotLocation.Get();
  DragTo(piece, slot->transform().position());
  // The sparks hang under the slot, and GetChild(0) below needs one to be there.
  ASSERT_EQ(slot->transform().childCount(), 1);
  // Twenty pieces give the base scale 6, and the 768-pixel screen makes it 7.68.
  EXPECT_FLOAT_EQ(slot->transform().GetChild(0)->localScale().x, 6 * 768.0f / 600);
  Seconds(1.1f);
  EXPECT_EQ(slot->transform().childCount(), 0);  // the sparks last 1 s
}

TEST_F(JigsawTest, PiecesAppearAfterTheThreeSecondCountdownAndBackDuringItLaysNothingOut) {
  Open();
  // Returns with the countdown still running, so the listener is in place before the start event.
  JigsawPuzzleController* c = Play(Difficulty::Easy, false);
  int started = 0;
  c->OnStartMiniGame.Add([&] { ++started; });
  Seconds(2.9f);
  EXPECT_EQ(started, 0);
  // The pieces already exist during the countdown; their images are merely disabled.
  EXPECT_FALSE(Piece(c, 0)->PieceImage.Get()->enabled());
  Seconds(0.2f);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(Piece(c, 0)->PieceImage.Get()->enabled());
  EXPECT_TRUE(c->isPlaying());

  c->GoBack();
  engine->Step();
  // The controller is fetched again, because going back ended the puzzle that c pointed to.
  c = Play(Difficulty::Easy, false);
  Seconds(1);
  c->GoBack();
  // One second had passed before GoBack, so these three carry the clock past the point where the
  // countdown would have ended, and a start left pending would show.
  Seconds(3);
  EXPECT_EQ(GameObject::Find("Piece_Location"), nullptr);
  EXPECT_NE(JigsawUIManager::Get()->gallery(), nullptr);
  EXPECT_EQ(JigsawUIManager::Get()->puzzle(), nullptr);
}

TEST_F(JigsawTest, TheReportNamesFourSixEightOrTwentyPiecesAndFourForAnyOtherCount) {
  using Size = MinigamesEventsManager::JigsawSize;
  // A count of 5 is not rounded up to six pieces; like 0 it falls to the default.
  const std::pair<int, Size> cases[] = {{4, Size::FourPieces},  {6, Size::SixPieces},   {8, Size::EightPieces},
                                        {20, Size::TwentyPieces}, {5, Size::FourPieces}, {0, Size::FourPieces}};
  for (const auto& [count, size] : cases) EXPECT_EQ(JigsawPuzzleController::SizeFor(count), size) << count;
}

TEST_F(JigsawTest, TheLastPieceFadesInThePictureAndPlayAgainLaysThePiecesOutAnew) {
  Open();
  JigsawPuzzleController* c = Play(Difficulty::Easy);
  int completed = 0;
  c->OnCompleteMiniGame.Add([&] { ++completed; });
  // Places the pieces without dragging, since completion depends on their count and not on the
  // pointer.
  for (std::size_t i = 0; i < 4; ++i) Piece(c, i)->OnPieceCorrectlyPlaced();
  Seconds(0.6f);
  EXPECT_EQ(c->piecesPlaced(), 4);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(c->isPlaying());
  Seconds(1.1f);
  GameObject* finished = &c->CompletedPiecesRoot.Get()->transform().GetChild(0)->gameObject();
  // The tolerance allows for a fade sampled at whole frames.
  EXPECT_NEAR(finished->GetComponent<RawImage>()->color().a, 1.0f, 0.02f);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Piece(c, i)->PieceImage.Get()->color().a, 0);
  // Read before the reset, to compare with the total after the replay.
  const float firstPlay = c->timeToComplete();
  EXPECT_GT(firstPlay, 0);

  c->ResetPuzzle();
  Seconds(3.3f);
  ASSERT_EQ(c->pieces().size(), 4u);
  // The same controller is used again, but its pieces are looked up anew because the reset lays
  // them out again.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(Piece(c, i)->Deactivated());
  EXPECT_EQ(c->piecesPlaced(), 0);
  // The play time of the replay adds to the first play's.
  Seconds(0.5f);
  EXPECT_GT(c->timeToComplete(), firstPlay);
}

TEST_F(JigsawTest, ComingSoonTilesContinueTheAlternationOfRows) {
  // The shipped reward table's jigsaw rewards come on days 2, 4, 6, 8, 10 and 12.
  const struct {
    std::vector<const char*> collected;
    std::vector<std::string> upper, lower;
  } cases[] = {
      {{"Reward02", "Reward04", "Reward06"},
       {"camel_caravan", "kite_festival", "ComingSoon_10"},
       {"market_stall", "ComingSoon_8", "ComingSoon_12"}},
      {{"Reward02", "Reward04", "Reward06", "Reward08"},
       {"camel_caravan", "kite_festival", "ComingSoon_10"},
       {"market_stall", "drum_parade", "ComingSoon_12"}},
  };
  for (const auto& k : cases) {
    run.Open("JigsawGame", RealmID::SarandorEvent, 0);
    auto* rewards = GameObject::Create("DailyRewardManager")->AddComponent<DailyRewardManager>();
    // Each case starts from an empty collection, so rewards recorded by the case before do not add
    // to its list.
    rewards->ResetDailyRewards();
    for (const char* id : k.collected) rewards->AddRewardIntoTheCollection(id);
    // The first frames run after the rewards are in place, so the gallery builds its rows from
    // them.
    engine->StepFrames(2);
    JigsawGameGalleryHandler* gallery = JigsawGameGalleryHandler::Get();
    EXPECT_EQ(ChildNames(gallery->_GalleryContentUpper), k.upper) << k.collected.size();
    EXPECT_EQ(ChildNames(gallery->_GalleryContentLower), k.lower) << k.collected.size();
    // A coming-soon tile says its day and opens nothing.
    GameObject* soon = GameObject::Find("ComingSoon_10");
    ASSERT_NE(soon, nullptr);
    auto* tile = soon->GetComponent<JigsawGameGalleryButton>();
    EXPECT_TRUE(tile->_ComingSoonDay.Get()->gameObject().activeInHierarchy());
    // The leading space keeps the match to the whole number while leaving the word before it free.
    EXPECT_NE(tile->_ComingSoonDay.Get()->text().find(" 10"), std::string::npos);
    tile->OnClick();
    engine->Step();
    EXPECT_EQ(JigsawUIManager::Get()->puzzle(), nullptr);
    run.Close();
  }
}

TEST_F(JigsawTest, WithoutATableOrItsRealmTheGalleryStaysEmpty) {
  Open(RealmID::SarandorEvent);  // no reward keeper
  // Play cannot be used in this state, as it taps the first button.
  EXPECT_TRUE(JigsawGameGalleryHandler::Get()->buttons().empty());
  run.Close();
  Open(RealmID::Pavrel);  // a realm the table lacks
  EXPECT_TRUE(JigsawGameGalleryHandler::Get()->buttons().empty());
}

TEST_F(JigsawTest, TheSliderDropsTheFractionAndTheDifficultyOutlivesThePuzzle) {
  Open();
  // Rounding would give 3; dropping the fraction gives 2, which is Hard.
  JigsawGameGalleryHandler::Get()->OnDifficultyChanged(2.7f);
  EXPECT_EQ(JigsawUIManager::Get()->SelectedDifficulty, Difficulty::Hard);
  JigsawPuzzleController* c = Play(Difficulty::Hard);
  EXPECT_EQ(c->pieces().size(), 8u);
  EXPECT_EQ(JigsawUIManager::Get()->EightPiecesStarted, 1);
  c->GoBack();
  engine->StepFrames(2);
  // The rebuilt gallery sets its slider from the stored difficulty, so it shows 2 and not 2.7.
  EXPECT_EQ(JigsawGameGalleryHandler::Get()->_Slider.Get()->value(), 2.0f);
}

TEST_F(JigsawTest, TheTimerShowsWholeSecondsRoundedUpAndFailsOnceWhenTimeIsUp) {
  // Rounding up means "00" appears when no time is left at all: 0.4 s still shows "01".
  const std::pair<float, const char*> cases[] = {{30, "30"}, {9.2f, "10"}, {0.4f, "01"}, {0, "00"}};
  for (const auto& [left, shown] : cases) EXPECT_EQ(JigsawTimer::Format(left), shown) << left;

  Open();
  JigsawPuzzleController* c = Play(Difficulty::Easy);
  auto* timer = c->gameObject().AddComponent<JigsawTimer>();
  int failed = 0;
  c->OnFailMiniGame.Add([&] { ++failed; });
  timer->StartTimer(1);
  // Runs a second beyond the limit, so a failure raised again on later frames would be counted.
  Seconds(2);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(timer->isActive());
  // The pieces stay playable.
  PuzzlePiece* piece = Piece(c, 0);
  DragTo(piece, piece->SlotLocation.Get()->transform().position());
  EXPECT_TRUE(piece->Deactivated());
}

}  // namespace
