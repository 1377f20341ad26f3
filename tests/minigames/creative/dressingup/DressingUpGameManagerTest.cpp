/*
 * Runs the dressing-up scene for a chosen realm and checks how backgrounds, sticker sets, fitting
 * points and wardrobe tabs work together. Play installs the realm lookup, then loads the scene,
 * because the manager picks its data by realm as it starts. Tests of unusual data call OwnTables
 * before Play, which points the resource root at a temporary folder with hand-made tables. The
 * background's index selects the sticker set, so most checks click the change button, run a step
 * and read the palette again. Lookup, resource root, cache and screen size are global and are put
 * back after each test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/io/Resources.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/save/SerializationResources.h"
#include "minigames/creative/dressingup/DressingUpGameDraggable.h"
#include "minigames/creative/dressingup/DressingUpGameManager.h"
#include "minigames/creative/dressingup/DressingUpGameMaxovars.h"
#include "minigames/creative/dressingup/DressingUpGameScene.h"
#include "minigames/shared/MinigameResources.h"

using namespace engine;
using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

class DressingUpGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    RegisterDressingUpGameScene();
  }
  void TearDown() override {
    // The scene goes first, while the lookup and resources it was built on are still in place; the
    // temporary folder is deleted last, once the root no longer points to it.
    engine.reset();
    RealmLookup::Uninstall();
    Resources::SetRoot(previousResources);
    MinigameResources::ClearCache();
    Screen::Reset();
    if (!tables.empty()) fs::remove_all(tables);
  }
  DressingUpGameManager* Play(RealmID realm) {
    RealmLookup lookup;
    // By value, because the installed lookup is called long after Play's parameter is gone.
    lookup.currentRealm = [realm] { return realm; };
    lookup.currentMiniGame = [] { return ActivityID::DressingUpGame; };
    RealmLookup::Install(lookup);
    engine = std::make_unique<Engine>();
    engine->LoadSceneNow("DressingUpGame");
    engine->StepFrames(2);
    return DressingUpGameManager::Get();
  }
  // A resource folder of the test's own holding only these tables.
  void OwnTables(const DressingUpBackgroundTable& backgrounds, const DressingUpStickerTable& stickers,
                 const DressingUpSnapPointTable* snaps) {
    // The process id keeps test processes running side by side out of each other's folder; what an
    // earlier process with the same id left behind is removed next.
    tables = fs::temp_directory_path() / ("zorbel-dressing-" + std::to_string(::getpid()));
    fs::remove_all(tables);
    Resources::SetRoot(tables.string());
    // A failed ASSERT here leaves only this helper, not the test that called it.
    ASSERT_TRUE(SerializationResources::WriteFileToXML(backgrounds, DressingUpGameDataHandler::BackgroundSavePath));
    ASSERT_TRUE(SerializationResources::WriteFileToXML(stickers, DressingUpGameDataHandler::StickerSavePath));
    // A null pointer writes no file at all, which is a different case from a table without
    // entries.
    if (snaps) {
      ASSERT_TRUE(SerializationResources::WriteFileToXML(*snaps, DressingUpSnapPointHandler::SavePath));
    }
  }
  static std::vector<std::string> Entries(DressingUpGameManager* game) {
    std::vector<std::string> names;
    // Entries marked as destroyed can still hang under the layout group, so they are skipped;
    // otherwise the old set would be listed along with the new one.
    for (Transform* child : game->mLayoutGroup.Get()->transform().children())
      if (!child->gameObject().IsDestroyed()) names.push_back(child->gameObject().name());
    return names;
  }

  // Read when the fixture is constructed, before OwnTables can change the root, so the tear-down
  // restores the real one.
  std::string previousResources = Resources::root();
  fs::path tables;
  std::unique_ptr<Engine> engine;
};

TEST_F(DressingUpGameTest, EachBackgroundBringsItsOwnSetAndABareCharacter) {
  DressingUpGameManager* game = Play(RealmID::Sabrae);
  ASSERT_NE(game, nullptr);
  DressingUpGameBackground* background = game->mStickerBackground.Get();
  ASSERT_EQ(background->ImageCount(), 3);
  EXPECT_EQ(background->ImageIndex(), 0);
  EXPECT_EQ(Entries(game).front(), "DressingUpGame/Stickers/Sabrae/StickerSet_1/Dress_Leaf");
  // Put the dress on, then change the background three times: 1, 2, 0.
  auto* dress = game->mLayoutGroup.Get()->transform().GetChild(0)->gameObject().GetComponentInChildren<DressingUpGameDraggable>();
  ASSERT_NE(dress, nullptr);
  // Moves the dress out of its palette entry and under the character's dress root, as a drag
  // would.
  dress->PullAwayFromScrollBar();
  EXPECT_EQ(game->_DressRoot.Get()->transform().childCount(), 1);
  const char* expected[] = {"StickerSet_2/Dress_Petal", "StickerSet_3/Dress_Snow", "StickerSet_1/Dress_Leaf"};
  // With three images the index runs 1, 2, 0, and the third click must bring back the first set.
  // The dress is worn only before the first click; after it both the root and the shared canvas
  // list have to be empty.
  for (int i = 0; i < 3; ++i) {
    background->OnChangeBackground();
    engine->Step();
    EXPECT_EQ(background->ImageIndex(), (i + 1) % 3);
    EXPECT_EQ(Entries(game).front(), std::string("DressingUpGame/Stickers/Sabrae/") + expected[i]);
    EXPECT_EQ(game->_DressRoot.Get()->transform().childCount(), 0);
    EXPECT_TRUE(DressingUpGameDraggable::State().onCanvas.empty());
  }
  EXPECT_EQ(game->SnapPointsData("DressingUpGame/Stickers/Sabrae/StickerSet_1/Hat_Acorn"), Vector3(-150, 200, 0));
}

TEST_F(DressingUpGameTest, ABackgroundBeyondTheRealmsSetsGivesAnEmptyPaletteWithOneErrorLine) {
  DressingUpBackgroundTable backgrounds{{RealmID::Pellomar, {"a", "b"}}};
  // Two backgrounds but one sticker set, so index 1 has no set to go with it.
  DressingUpStickerTable stickers{{RealmID::Pellomar, DressingUpSetTable{{DressingUpGameSet::StickerSet_1, {"P/Hat_1", "P/Thing"}}}}};
  OwnTables(backgrounds, stickers, nullptr);  // and no fitting points at all
  LogCapture log;
  DressingUpGameManager* game = Play(RealmID::Pellomar);
  ASSERT_EQ(Entries(game).size(), 2u);
  // Without a list every item fits at (0, 0, 0).
  EXPECT_EQ(game->SnapPointsData("P/Hat_1"), Vector3(0, 0, 0));
  // Index 1 asks for StickerSet_2: the palette is emptied instead of keeping the first set, and
  // the error is logged once.
  game->mStickerBackground.Get()->OnChangeBackground();
  engine->Step();
  EXPECT_TRUE(Entries(game).empty());
  EXPECT_EQ(log.Count("has no sticker set StickerSet_2 for Pellomar"), 1);
  // With two images the index wraps from 1 to 0, which shows that the empty palette was no dead
  // end.
  game->mStickerBackground.Get()->OnChangeBackground();  // back to the first
  engine->Step();
  EXPECT_EQ(Entries(game).size(), 2u);
}

TEST_F(DressingUpGameTest, WithoutBackgroundsTheChangeButtonDoesNothing) {
  DressingUpBackgroundTable backgrounds{{RealmID::Pellomar, {}}};
  DressingUpStickerTable stickers{{RealmID::Pellomar, DressingUpSetTable{{DressingUpGameSet::StickerSet_1, {"P/Hat_1"}}}}};
  OwnTables(backgrounds, stickers, nullptr);
  // Capturing has to start before Play, since the message about the missing images is logged while
  // the scene starts.
  LogCapture log;
  DressingUpGameManager* game = Play(RealmID::Pellomar);
  EXPECT_TRUE(log.Contains("ActiveStickerSetInfo.BackgroudImages.Count == 0"));
  game->mStickerBackground.Get()->OnChangeBackground();
  engine->Step();
  // With no images there is nothing to step through, so the index stays 0 and the palette keeps
  // the single entry of the first set.
  EXPECT_EQ(game->mStickerBackground.Get()->ImageIndex(), 0);
  EXPECT_EQ(Entries(game).size(), 1u);
}

TEST_F(DressingUpGameTest, MaxovarsTabsFilterThePaletteAndTheColourTabOnlyMovesTheHighlight) {
  DressingUpGameManager* game = Play(RealmID::Maxovars);
  auto* wardrobe = GameObject::FindObjectOfType<DressingUpGameMaxovars>();
  ASSERT_NE(wardrobe, nullptr);
  // Lists the last path part of the active entries. The tabs hide entries rather than destroy
  // them, so the filter is activeSelf, unlike in Entries.
  auto shown = [&] {
    std::vector<std::string> names;
    for (Transform* child : game->mLayoutGroup.Get()->transform().children())
      if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name().substr(child->gameObject().name().rfind('/') + 1));
    return names;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"MR_Suit_Red", "MR_Suit_Blue"}));
  wardrobe->OnClickCategory(wardrobe->_CapesCategory.Get());
  EXPECT_EQ(shown(), (std::vector<std::string>{"Cape_Red", "Cape_Gold"}));
  // Taken while the capes tab is the chosen one, to compare with its place once it has lost the
  // highlight.
  const float capeX = wardrobe->_CapesCategory.Get()->transform().localPosition().x;
  // The colour tab has no stickers of its own: the capes stay in the palette while the highlight
  // moves, and the capes tab shifts to the right.
  wardrobe->OnClickCategory(wardrobe->_ColorCategory.Get());
  EXPECT_EQ(shown(), (std::vector<std::string>{"Cape_Red", "Cape_Gold"}));
  EXPECT_TRUE(wardrobe->_ColorCategory.Get()->enabled());
  EXPECT_FALSE(wardrobe->_CapesCategory.Get()->enabled());
  EXPECT_GT(wardrobe->_CapesCategory.Get()->transform().localPosition().x, capeX);
  // The swap shows the other hero and goes back to the suits.
  const bool mrShown = wardrobe->_MrMaxovar.Get()->activeSelf();
  // The checks compare with the state before the click, so they don't depend on which hero is
  // shown first; exactly one of the two may be active afterwards.
  wardrobe->OnClickChangeBackground();
  EXPECT_NE(wardrobe->_MrMaxovar.Get()->activeSelf(), mrShown);
  EXPECT_NE(wardrobe->_MrsMaxovar.Get()->activeSelf(), wardrobe->_MrMaxovar.Get()->activeSelf());
  EXPECT_EQ(shown(), (std::vector<std::string>{"MR_Suit_Red", "MR_Suit_Blue"}));
}

TEST_F(DressingUpGameTest, OutsideMaxovarsTheWardrobeIsHidden) {
  Play(RealmID::Zintobo2);
  auto* wardrobe = GameObject::FindObjectOfType<DressingUpGameMaxovars>();
  ASSERT_NE(wardrobe, nullptr);
  // The component is still in the scene for other realms; it is its sidebar that is switched off.
  EXPECT_FALSE(wardrobe->_MaxovarsSpecificSidebar.Get()->activeSelf());
}

}  // namespace
