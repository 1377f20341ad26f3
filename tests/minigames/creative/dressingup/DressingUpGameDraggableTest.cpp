/*
 * Drives single clothing items through drags on a bare screen and checks where they land, how big
 * they get and which others they push back. The realm decides several of these rules, so a test
 * that depends on it installs a realm lookup first, and the tear-down removes it again. DropAt is
 * the common path: it takes an item out of its slot and lets go at a point in layer coordinates,
 * after which the item snaps or stays. The draggables share static state, which is reset before
 * each test.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "frame/contexts/RealmLookup.h"
#include "minigames/creative/dressingup/DressingUpGameDraggable.h"
#include "minigames/shared/DraggableFixture.h"

using namespace engine;
using OmrikVault::DressingUpGameDraggable;
using OmrikVault::RealmLookup;

namespace {

class DressingUpDraggableTest : public minigametest::DraggableFixture {
 protected:
  void SetUp() override { DressingUpGameDraggable::ResetAll(); }
  void TearDown() override { RealmLookup::Uninstall(); }
  // The lookup outlives this function, so the lambda takes the realm by value; a reference would
  // dangle.
  static void InRealm(RealmID realm) {
    RealmLookup lookup;
    lookup.currentRealm = [realm] { return realm; };
    RealmLookup::Install(lookup);
  }
  // An item whose picture is `height` pixels high, fitting at `snap`.
  DressingUpGameDraggable* Clothes(const std::string& id, float y = kSlotY, int height = 256,
                                   Vector3 snap = Vector3(-150, -60, 0)) {
    // Only the height of the picture varies, since the canvas size is derived from it; the width
    // stays 64. The fitting point is written straight into the item, so no table of points is
    // needed.
    return Item<DressingUpGameDraggable>(id, y, [height, snap](DressingUpGameDraggable& d) {
      auto texture = Texture2D::CreateFilled("T", 64, height, Color32(255, 0, 0, 255));
      d.gameObject().GetComponent<Image>()->SetSprite(Sprite::Create(texture));
      d.SnapPoint = snap;
    });
  }
  // Drags the item out of its slot and drops it at a point given in the layer's coordinates
  // (on both kinds of canvas a layer unit is a screen pixel here, the origin the screen's centre).
  void DropAt(DressingUpGameDraggable* item, float slotY, Vector2 local) {
    // Example: layer point (-150, -60) is screen point (362, 324).
    const Vector2 screen(512 + local.x, 384 + local.y);
    item->OnBeginDrag(At(kSlotX, slotY));
    item->OnDrag(At(screen.x, screen.y));
    item->OnDrag(At(screen.x, screen.y));
    item->OnEndDrag(At(screen.x, screen.y));
  }
};

// Dropped with its x within reach of its fitting point's x it jumps onto the point, whatever the
// height; a unit further it stays where it fell.
struct SnapCase {
  bool camera;
  // Horizontal distance of the drop from the fitting point, negative to its left.
  float dx;
  bool snaps;
};
class DressingUpSnapTest : public DressingUpDraggableTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(DressingUpSnapTest, ADropNearTheFittingPointJumpsOntoIt) {
  const SnapCase c = GetParam();
  MakeScreen(c.camera);
  DressingUpGameDraggable* hat = Clothes("Hat_Acorn");
  const Vector3 snap(-150, -60, 0);
  // Every drop is 200 units above the point. With dx = 100 the hat falls at (-50, 140) and must
  // still end at (-150, -60), so height plays no part.
  DropAt(hat, kSlotY, Vector2(snap.x + c.dx, snap.y + 200));
  ASSERT_FALSE(hat->IsInScrollBar());
  if (c.snaps) {
    EXPECT_NEAR(hat->transform().localPosition().x, snap.x, 1e-3f);
    EXPECT_NEAR(hat->transform().localPosition().y, snap.y, 1e-3f);
  } else {
    EXPECT_NEAR(hat->transform().localPosition().x, snap.x + c.dx, 0.05f);
  }
}

// The limits themselves still snap: 100 units on the plain canvas, on both sides, and 45 on the
// camera canvas.
INSTANTIATE_TEST_SUITE_P(Reach, DressingUpSnapTest,
                         ::testing::Values(SnapCase{false, 100, true}, SnapCase{false, -100, true},
                                           SnapCase{false, 101, false}, SnapCase{true, 45, true},
                                           SnapCase{true, 46, false}));

TEST_F(DressingUpDraggableTest, InMaxovarsASecondSuitSendsTheFirstBackAndOtherLayersStay) {
  InRealm(RealmID::Maxovars);
  MakeScreen(false);
  RectTransform* hats = Stretched("Hats");
  DressingUpGameDraggable* first = Clothes("MR_Suit_Red", 600);
  DressingUpGameDraggable* second = Clothes("MR_Suit_Blue", 400);
  // The hat gets a layer of its own, while the two suits share the fixture's default one.
  DressingUpGameDraggable* hat = Item<DressingUpGameDraggable>("Hat_Mask", 200, [hats](DressingUpGameDraggable& d) {
    d.ParentWhileActive = &hats->gameObject();
  });
  DropAt(first, 600, Vector2(-150, -60));
  DropAt(hat, 200, Vector2(-150, 190));
  ASSERT_FALSE(first->IsInScrollBar());
  // 10 units off the fitting point, so the suit both snaps and claims the layer, which sends the
  // first suit back; the hat on the other layer is untouched.
  DropAt(second, 400, Vector2(-140, -50));
  EXPECT_TRUE(first->IsInScrollBar());
  EXPECT_FALSE(second->IsInScrollBar());
  EXPECT_FALSE(hat->IsInScrollBar());
  EXPECT_EQ(second->transform().localPosition(), Vector3(-150, -60, 0));
}

TEST_F(DressingUpDraggableTest, ElsewhereALayerHoldsManyItems) {
  InRealm(RealmID::Sabrae);
  MakeScreen(false);
  DressingUpGameDraggable* first = Clothes("Dress_Leaf", 600);
  DressingUpGameDraggable* second = Clothes("Dress_Petal", 400);
  DropAt(first, 600, Vector2(-150, -60));
  // The same spot and the same layer as the first dress, yet outside Maxovars nothing is sent
  // back.
  DropAt(second, 400, Vector2(-150, -60));
  EXPECT_FALSE(first->IsInScrollBar());
  EXPECT_FALSE(second->IsInScrollBar());
}

// The canvas size comes from the picture's height: h / 128, and in Maxovars 0.86 h / 85.7
// (512 for "MR_Logo", 1024 for "MRS_Logo").
struct ScaleCase {
  RealmID realm;
  const char* id;
  int height;
  float scale;
};
class DressingUpScaleTest : public DressingUpDraggableTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DressingUpScaleTest, TheCanvasSizeFollowsThePicturesHeight) {
  const ScaleCase c = GetParam();
  InRealm(c.realm);
  MakeScreen(false);
  DressingUpGameDraggable* item = Clothes(c.id, kSlotY, c.height);
  // The centre is 150 units from the fitting point's x, out of reach, so the item stays there and
  // just its size is tested.
  DropAt(item, kSlotY, Vector2(0, 0));
  ASSERT_FALSE(item->IsInScrollBar());
  EXPECT_NEAR(item->transform().localScale().y, c.scale, 0.005f);
  EXPECT_GT(item->transform().localScale().x, 0);
}

// 256 / 128 = 2; in Maxovars 0.86 * 256 / 85.7 = 2.57. The logos are divided by their own full
// height, so 1024 / 1024 and 512 / 512 both leave 0.86, where 85.7 would make the larger one about
// 10.3.
INSTANTIATE_TEST_SUITE_P(Heights, DressingUpScaleTest,
                         ::testing::Values(ScaleCase{RealmID::Sabrae, "Hat_Acorn", 256, 2.0f},
                                           ScaleCase{RealmID::Maxovars, "MR_Suit_Red", 256, 2.57f},
                                           ScaleCase{RealmID::Maxovars, "MRS_Logo_Bolt", 1024, 0.86f},
                                           ScaleCase{RealmID::Maxovars, "MR_Logo_Star", 512, 0.86f}));

TEST_F(DressingUpDraggableTest, AnEndBeyondTheBandWithoutLeavingItComesOutWithoutSnappingOrSendingOthersBack) {
  InRealm(RealmID::Maxovars);
  MakeScreen(false);
  DressingUpGameDraggable* first = Clothes("MR_Suit_Red", 600);
  // The fitting point is the slot's own place in layer units: 400 - 384 = 16 for the height.
  DressingUpGameDraggable* second = Clothes("MR_Suit_Blue", 400, 256, Vector3(kSlotX - 512, 16, 0));
  DropAt(first, 600, Vector2(-150, -60));
  second->OnBeginDrag(At(kSlotX, 400));
  // 300 pixels away without any OnDrag: the item comes out at the end of the drag, a path that
  // skips both the snap and the clearing of the layer, so the first suit stays on.
  second->OnEndDrag(At(kSlotX - 300, 400));
  EXPECT_FALSE(second->IsInScrollBar());
  EXPECT_FALSE(first->IsInScrollBar());
  EXPECT_NEAR(second->transform().localPosition().y, 16, 1e-3f);  // where it was, not moved to the point
}

TEST_F(DressingUpDraggableTest, TwoTouchesDoNotStopADressingUpDragAndTappingMirrorsTheItemItself) {
  InRealm(RealmID::Sabrae);
  MakeScreen(false);
  HoldFingers(2);
  DressingUpGameDraggable* item = Clothes("Dress_Leaf");
  DropAt(item, kSlotY, Vector2(100, 0));
  EXPECT_FALSE(item->IsInScrollBar());
  // Layer point (100, 0), where the item was just dropped: 250 units from its fitting point, so it
  // didn't jump.
  item->OnPointerDown(At(612, 384));
  item->OnPointerClick(At(612, 384));
  // The sign flips on the item's own scale, not on a separate child, so closing has to undo the
  // mirroring and the canvas size together.
  EXPECT_LT(item->transform().localScale().x, 0);
  item->OnClose();
  EXPECT_EQ(item->transform().localScale(), Vector3(1, 1, 1));
}

}  // namespace
