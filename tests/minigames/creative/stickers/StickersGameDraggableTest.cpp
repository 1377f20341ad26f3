/*
 * Drives stickers between the palette and the canvas by calling their pointer and drag handlers
 * directly, and checks the table of sticker scales. A test first builds the screen with
 * MakeScreen, then creates items, then sends OnBeginDrag, OnDrag and OnEndDrag in that order; the
 * fixture's recorder counts what is passed on to the palette's scrolling. The stickers share
 * static state, including the list of those on the canvas, so it is cleared before a test starts.
 * The id given to a sticker decides both its scale on the canvas and whether a tap may mirror it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/RectTransformUtility.h"
#include "minigames/creative/stickers/StickerGameCustomStickerScales.h"
#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/shared/DraggableFixture.h"

using namespace engine;
using OmrikVault::StickerGameCustomStickerScales;
using OmrikVault::StickersGameDraggable;

namespace {

class StickersDraggableTest : public minigametest::DraggableFixture {
 protected:
  void SetUp() override { StickersGameDraggable::ClearLists(); }
  // The id also becomes the name of the palette entry the item hangs under, which is how a test
  // can tell that a sticker has gone home.
  StickersGameDraggable* Sticker(const std::string& id = "brush_Blue", float y = kSlotY) {
    return Item<StickersGameDraggable>(id, y);
  }
};

// Where a drag that started on the palette slot goes, by how far it moved sideways, on both
// kinds of canvas: inside the band it scrolls the palette, past it the item comes out.
struct BandCase {
  bool camera;
  // The band is 200 pixels wide on a canvas without a camera and about 1.5 world units on one with
  // a camera.
  float units;  // sideways from the slot, in the canvas's units (pixels / world units)
  bool pulledOut;
};

class StickersBandTest : public StickersDraggableTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(StickersBandTest, TheDragScrollsThePaletteInsideTheBandAndPullsTheItemOutPastIt) {
  const BandCase c = GetParam();
  MakeScreen(c.camera);
  StickersGameDraggable* item = Sticker();
  const Vector3 slot = item->transform().position();
  item->OnBeginDrag(At(kSlotX, kSlotY));
  // Moves 300 down but not sideways, so it still scrolls the palette; this is the first of the
  // drags counted below.
  item->OnDrag(At(kSlotX, kSlotY - 300));  // vertical distance never counts
  item->OnDrag(At(LeftOfSlot(c.units), kSlotY - 300));
  EXPECT_EQ(item->IsInScrollBar(), !c.pulledOut);
  // The second move is passed on only if the item is still in the palette: 2 drags inside the
  // band, 1 once it is pulled out.
  EXPECT_EQ(recorder->drags, c.pulledOut ? 1 : 2);
  EXPECT_EQ(recorder->begins, 1);
  // Pulled out, the item has not moved yet; the next move takes it under the finger.
  EXPECT_NEAR(item->transform().position().x, slot.x, 1e-3f);
  if (c.pulledOut) {
    item->OnDrag(At(300, 250));
    // A null camera is what the conversion expects for a canvas drawn straight onto the screen,
    // where world positions are already pixels.
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera ? camera->canvasCamera() : nullptr,
                                                              item->transform().position());
    EXPECT_NEAR(screen.x, 300, 0.5f);
    EXPECT_NEAR(screen.y, 250, 0.5f);
    EXPECT_EQ(item->transform().parent(), &layer->transform());
  }
}

// Exactly 200 pixels still scrolls and 201 pulls the item out. With a camera the two values lie on
// either side of the limit instead of on it, which leaves room for rounding in the conversion.
INSTANTIATE_TEST_SUITE_P(Bands, StickersBandTest,
                         ::testing::Values(BandCase{false, 200, false}, BandCase{false, 201, true},
                                           BandCase{true, 1.49f, false}, BandCase{true, 1.52f, true}));

TEST_F(StickersDraggableTest, ADropNearTheOldSlotSendsTheItemBackAndAFarOneKeepsIt) {
  MakeScreen(false);
  StickersGameDraggable* near = Sticker("brush_Blue", 400);
  StickersGameDraggable* far = Sticker("armchair_Red", 200);
  // Both drops end 100 pixels above or below their slot, so the sideways distance decides: 150
  // lies within the band of 200, 450 does not.
  for (auto [item, y, endX] : {std::tuple{near, 400.0f, kSlotX - 150}, std::tuple{far, 200.0f, kSlotX - 450}}) {
    item->OnBeginDrag(At(kSlotX, y));
    // The first move past the band just pulls the item out; the second carries it to the place
    // where it is dropped.
    item->OnDrag(At(400, 300));
    item->OnDrag(At(endX, 300));
    item->OnEndDrag(At(endX, 300));
  }
  EXPECT_TRUE(near->IsInScrollBar());
  EXPECT_EQ(near->transform().parent()->gameObject().name(), "brush_Blue");
  EXPECT_EQ(near->transform().localScale(), Vector3(1, 1, 1));
  EXPECT_FALSE(far->IsInScrollBar());
  EXPECT_FALSE(far->IsMoving);
  // The returned sticker must also leave the shared list, so the far one is its sole entry.
  ASSERT_EQ(StickersGameDraggable::State().onCanvas.size(), 1u);
  EXPECT_EQ(StickersGameDraggable::State().onCanvas[0].Get(), &far->gameObject());
}

TEST_F(StickersDraggableTest, ADragThatEndsBeyondTheBandWithoutMovingOutPullsTheItemOutWhereItIs) {
  MakeScreen(false);
  StickersGameDraggable* item = Sticker();
  const Vector3 slot = item->transform().position();
  item->OnBeginDrag(At(kSlotX, kSlotY));
  // No OnDrag came before, so the end of the drag has to measure the distance itself: 400 pixels,
  // past the band.
  item->OnEndDrag(At(kSlotX - 400, kSlotY));
  EXPECT_FALSE(item->IsInScrollBar());
  EXPECT_NEAR(Vector3::Distance(item->transform().position(), slot), 0, 1e-3f);
  // Once the item is out, the end of the drag is not passed on to the palette.
  EXPECT_EQ(recorder->ends, 0);
}

// |x| or |y| of the local position 113 units beyond half the screen sends the item back.
struct OffScreenCase {
  float beyondHalfHeight;
  bool sentBack;
};
class StickersOffScreenTest : public StickersDraggableTest, public ::testing::WithParamInterface<OffScreenCase> {};

TEST_P(StickersOffScreenTest, ADropOffTheScreenSendsTheItemBack) {
  MakeScreen(false);
  StickersGameDraggable* item = Sticker();
  item->OnBeginDrag(At(kSlotX, kSlotY));
  item->OnDrag(At(300, 300));
  item->OnDrag(At(300, 300));
  // Half the height is 384, so the cases give local heights of 496 and 497. The pointer position
  // adds another 384 because screen coordinates start at the bottom edge.
  const float localY = 384 + GetParam().beyondHalfHeight;  // the layer's origin is the screen's centre
  item->OnDrag(At(300, 384 + localY));
  // Makes sure the item really stands at the height under test; otherwise the result below would
  // prove nothing.
  ASSERT_NEAR(item->transform().localPosition().y, localY, 1e-3f);
  item->OnEndDrag(At(300, 384 + localY));
  EXPECT_EQ(item->IsInScrollBar(), GetParam().sentBack);
}

// The limit itself counts as outside: 113 beyond is sent back, 112 stays.
INSTANTIATE_TEST_SUITE_P(Margins, StickersOffScreenTest,
                         ::testing::Values(OffScreenCase{112, false}, OffScreenCase{113, true}));

TEST_F(StickersDraggableTest, ExactlyTwoTouchesStopDragsButOneOrThreeDoNot) {
  MakeScreen(false);
  for (int fingers : {1, 2, 3}) {
    SCOPED_TRACE(fingers);
    StickersGameDraggable* item = Sticker("brush_" + std::to_string(fingers));
    // Lifts the fingers held by the previous round, and the frames after it let the input settle,
    // so that the count starts from zero again.
    input.injector().FingerUp(0);
    input.injector().FingerUp(1);
    input.injector().FingerUp(2);
    engine.StepFrames(3);
    HoldFingers(fingers);
    item->OnBeginDrag(At(kSlotX, kSlotY));
    item->OnDrag(At(300, 300));
    EXPECT_EQ(item->IsInScrollBar(), fingers == 2);
    // With two fingers the drag does not even begin, so the item is not marked as moving either.
    EXPECT_EQ(item->IsMoving, fingers != 2);
  }
}

TEST_F(StickersDraggableTest, TheOneLowerOnTheScreenIsDrawnOverTheOtherAfterEveryCanvasDrag) {
  MakeScreen(false);
  StickersGameDraggable* a = Sticker("brush_A", 500);
  StickersGameDraggable* b = Sticker("brush_B", 300);
  for (auto [item, y] : {std::pair{a, 500.0f}, std::pair{b, 300.0f}}) {
    item->OnBeginDrag(At(kSlotX, y));
    item->OnDrag(At(400, 400));
    // The two swap heights: a goes from 500 down to 200 and b from 300 up to 600, so neither their
    // starting places nor the order in which they were dragged out can explain the result.
    item->OnDrag(At(400, y == 500 ? 200.0f : 600.0f));
    item->OnEndDrag(At(400, y == 500 ? 200.0f : 600.0f));
  }
  // a is low now, b high: a draws later (on top).
  EXPECT_GT(a->transform().GetSiblingIndex(), b->transform().GetSiblingIndex());
  b->OnBeginDrag(At(400, 600));
  b->OnDrag(At(400, 100));
  // Checked with the drag still going on: the order is renewed while moving, not just at the drop.
  EXPECT_GT(b->transform().GetSiblingIndex(), a->transform().GetSiblingIndex());
  EXPECT_EQ(StickersGameDraggable::State().onCanvas[0].Get(), &a->gameObject());
}

TEST_F(StickersDraggableTest, TappingMirrorsASelectedStickerEachTimeUnlessItsIdNeverMirrors) {
  MakeScreen(false);
  StickersGameDraggable* plain = Sticker("brush_Blue", 500);
  StickersGameDraggable* fixed = Sticker("Orvessa_Kip", 300);
  for (auto* item : {plain, fixed}) {
    Vector2 slot(kSlotX, item == plain ? 500.0f : 300.0f);
    item->OnBeginDrag(At(slot.x, slot.y));
    item->OnDrag(At(400, 400));
    item->OnEndDrag(At(400, 400));
  }
  Transform& picture = plain->FlipTransform.Get()->transform();
  // A tap needs both calls, the press and then the click, as the event system would send them.
  auto tap = [&](StickersGameDraggable* item) {
    item->OnPointerDown(At(400, 400));
    item->OnPointerClick(At(400, 400));
  };
  // fixed was dragged last, so plain's first tap only selects it; then every tap mirrors.
  tap(plain);
  EXPECT_EQ(picture.localScale().x, 1);
  tap(plain);
  EXPECT_EQ(picture.localScale().x, -1);
  tap(plain);
  EXPECT_EQ(picture.localScale().x, 1);
  // The first tap selects the sticker and the second would mirror it, were it not for its id.
  tap(fixed);
  tap(fixed);
  EXPECT_EQ(fixed->FlipTransform.Get()->transform().localScale().x, 1);
  EXPECT_TRUE(StickersGameDraggable::NeverMirrors("Z_Drum"));
  EXPECT_TRUE(StickersGameDraggable::NeverMirrors("sabrae_03_Hedgehog"));
  EXPECT_FALSE(StickersGameDraggable::NeverMirrors("Sabrae_03"));
  // Sent back, the mirroring is undone.
  tap(plain);
  plain->OnClose();
  EXPECT_EQ(picture.localScale().x, 1);
}

TEST_F(StickersDraggableTest, PulledOutTheStickerTakesItsTableScaleAndTheRemoveButtonKeepsItsSize) {
  MakeScreen(false);
  StickersGameDraggable* item = Sticker("Orvessa_LumiAndKip_Swim");
  EXPECT_EQ(item->LocalScaleOnCanvas(), Vector3(2.4f, 2.4f, 1));
  item->OnBeginDrag(At(kSlotX, kSlotY));
  item->OnDrag(At(300, 300));
  EXPECT_EQ(item->transform().localScale(), Vector3(2.4f, 2.4f, 1));
  const Vector3 button = item->RemoveButton.Get()->transform().localScale();
  // The button is a child of the scaled sticker, so it is scaled the other way: 2 / 2.4 times 2.4
  // is 2 again. The sticker's z scale is 1, so z stays at 2.
  EXPECT_NEAR(button.x, 2 / 2.4f, 1e-5f);
  EXPECT_NEAR(button.z, 2.0f, 1e-5f);
  // An id without a match in the table keeps its normal size.
  EXPECT_EQ(Sticker("nothing_known")->LocalScaleOnCanvas(), Vector3(1, 1, 1));
}

TEST_F(StickersDraggableTest, EnteringTheGameAgainStartsWithAnEmptyCanvasList) {
  MakeScreen(false);
  StickersGameDraggable* item = Sticker();
  item->OnBeginDrag(At(kSlotX, kSlotY));
  item->OnDrag(At(300, 300));
  ASSERT_EQ(StickersGameDraggable::State().onCanvas.size(), 1u);
  GameObject::Destroy(&item->gameObject());
  engine.Step();
  // The list still names the gone item until the first item of the next visit wakes.
  EXPECT_EQ(StickersGameDraggable::State().onCanvas.size(), 1u);
  // Creating the sticker is enough to empty the list; nothing is dragged and ClearLists is not
  // called here.
  Sticker("brush_Again");
  EXPECT_TRUE(StickersGameDraggable::State().onCanvas.empty());
}

TEST_F(StickersDraggableTest, AnItemWithoutItsLayerIsSwitchedOffWithAnErrorLine) {
  MakeScreen(false);
  // Has to exist before the item wakes, since the error line is written at that moment.
  LogCapture log;
  RectTransform* entry = Box("brush_Lost", palette, Vector2(0, 0), Vector2(80, 80));
  // With the entry switched off, the component does not wake when it is added; it wakes when the
  // finished entry is switched on below.
  entry->gameObject().SetActive(false);
  RectTransform* itemRect = Box("Item", entry, Vector2(0, 0), Vector2(56, 56));
  itemRect->gameObject().AddComponent<StickersGameDraggable>();
  entry->gameObject().SetActive(true);
  EXPECT_TRUE(log.Contains("ParentWhileActive is not set"));
  EXPECT_FALSE(itemRect->gameObject().activeSelf());
}

// The table's own rules: 61 keys in seven blocks, each key once, and the last match wins.
TEST(StickerCustomScalesTest, TheTableHoldsSixtyOneDistinctKeysAndTheLastMatchWins) {
  auto table = StickerGameCustomStickerScales::CustomScales();
  ASSERT_EQ(table.size(), 61u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_FALSE(table[i].first.empty()) << i;
    // Compares every pair once, since a repeated key would silently hide the earlier entry behind
    // the later one.
    for (std::size_t j = i + 1; j < table.size(); ++j) EXPECT_NE(table[i].first, table[j].first);
  }
  // Most of these are full ids longer than a key: Orvessa_LumiAndKip_Swim, used above, gets the
  // same 2.4 as Orvessa_LumiAndKip.
  const std::pair<const char*, float> cases[] = {
      {"Orvessa_Lumi_Wave", 1.3f},   {"Orvessa_LumiAndKip", 2.4f}, {"Z_Bobo02_Hat", 6.5f},
      {"sabrae_05_Mushroom", 5.2f},  {"armchair_02_Green", 6.0f},  {"SR_Tamsa01", 2.3f},
      {"Umbrella_Leaf", 4.0f},
  };
  for (auto [id, value] : cases) {
    const auto* match = StickerGameCustomStickerScales::LastMatch(id);
    // LastMatch returns null for an id that fits no key, so the pointer is checked before its
    // value is read.
    ASSERT_NE(match, nullptr) << id;
    EXPECT_FLOAT_EQ(match->second, value) << id;
  }
  EXPECT_EQ(StickerGameCustomStickerScales::LastMatch("Pellomar_Kite"), nullptr);
}

}  // namespace
