/*
 * Checks the toy parts from the single drag up to the whole scene. The first fixture builds one
 * palette slot at a time and feeds pointer events straight to the part, so the distances for
 * leaving and rejoining the palette can be tested to the pixel. A second fixture hangs a limb with
 * a handle on an arm part and turns it, which works only once the arm has been placed. The last
 * one loads the real scene and switches categories. The draggables keep static lists, so both
 * set-up paths clear them before a part is made.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "frame/contexts/RealmLookup.h"
#include "minigames/creative/createatoy/CreateAToyGameDraggable.h"
#include "minigames/creative/createatoy/CreateAToyGameParts.h"
#include "minigames/creative/createatoy/CreateAToyGameScene.h"
#include "minigames/creative/createatoy/CreateAToyManager.h"
#include "minigames/shared/DraggableFixture.h"

using namespace engine;
using namespace OmrikVault;

namespace {

class CreateAToyPartTest : public minigametest::DraggableFixture {
 protected:
  void SetUp() override { CreateAToyGameDraggable::ClearLists(); }
  // Builds a part in a slot with its own scroll bar button beside it, under the same parent. The
  // fixture's `button` is overwritten on every call, so after several parts it refers to the last
  // one's.
  CreateAToyGameDraggable* Part(const std::string& id, float y = kSlotY, bool arm = false) {
    return Item<CreateAToyGameDraggable>(id, y, [this, arm](CreateAToyGameDraggable& d) {
      button = Box("ScrollBarButton", RectTransform::Of(d.transform().parent()), Vector2(0, 0), Vector2(10, 10));
      d.ScrollBarButton = &button->gameObject();
      if (arm) d.StickerType = CreateAToyGameDraggable::DraggableObjectType::Arm;
    });
  }
  RectTransform* button = nullptr;
};

TEST_F(CreateAToyPartTest, APartComesOutPastFiftyPixelsAndGoesBackWithinTwoHundredAtTheEnd) {
  MakeScreen(false);
  CreateAToyGameDraggable* part = Part("Body_1");
  part->OnBeginDrag(At(kSlotX, kSlotY));
  // Exactly 50 pixels sideways is not enough to come out; the next drag, at 60, is.
  part->OnDrag(At(kSlotX - 50, kSlotY));
  EXPECT_TRUE(part->IsInScrollBar());
  part->OnDrag(At(kSlotX - 60, kSlotY));
  EXPECT_FALSE(part->IsInScrollBar());
  part->OnDrag(At(kSlotX - 150, kSlotY));
  // The part is already out here, yet ending 150 pixels from the slot is within 200, so it returns
  // and its button stays visible.
  part->OnEndDrag(At(kSlotX - 150, kSlotY));
  EXPECT_TRUE(part->IsInScrollBar());
  EXPECT_TRUE(button->gameObject().activeSelf());
  part->OnBeginDrag(At(kSlotX, kSlotY));
  part->OnDrag(At(kSlotX - 60, kSlotY));
  part->OnDrag(At(kSlotX - 250, kSlotY));
  // 250 pixels is beyond the band: the part stays on the canvas and its button is hidden until
  // OnClose brings it back.
  part->OnEndDrag(At(kSlotX - 250, kSlotY));
  EXPECT_FALSE(part->IsInScrollBar());
  EXPECT_FALSE(button->gameObject().activeSelf());
  part->OnClose();
  EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(CreateAToyPartTest, AnEndInThePaletteUsesTheWideBand) {
  MakeScreen(false);
  CreateAToyGameDraggable* part = Part("Eyes_1");
  part->OnBeginDrag(At(kSlotX, kSlotY));
  // No OnDrag comes before the end, so the part is judged by the end position alone: the drag's
  // limit of 50 would have let it out.
  part->OnEndDrag(At(kSlotX - 150, kSlotY));  // past 50, within 200: the palette keeps it
  EXPECT_TRUE(part->IsInScrollBar());
  EXPECT_EQ(recorder->ends, 1);
}

TEST_F(CreateAToyPartTest, ASelectedBodyMirrorsOnATapAndAnArmNever) {
  MakeScreen(false);
  CreateAToyGameDraggable* body = Part("Body_1", 500);
  CreateAToyGameDraggable* arm = Part("Arm_1", 300, true);
  // Both parts get the same gesture: a drag to x = 400, then a press and click on the spot. The
  // arm goes second, which leaves it as the selected part for the steps below.
  for (auto [item, y] : {std::pair{body, 500.0f}, std::pair{arm, 300.0f}}) {
    item->OnBeginDrag(At(kSlotX, y));
    item->OnDrag(At(400, y));
    item->OnDrag(At(400, y));
    item->OnEndDrag(At(400, y));
    item->OnPointerDown(At(400, y));
    item->OnPointerClick(At(400, y));
  }
  // Each was tapped while still selected from its drag: the body mirrored, the arm did not.
  EXPECT_EQ(body->FlipTransform.Get()->transform().localScale().x, -1);
  // The arm is selected now: the body's next tap only selects it, the one after mirrors it.
  body->OnPointerDown(At(400, 500));
  body->OnPointerClick(At(400, 500));
  EXPECT_EQ(body->FlipTransform.Get()->transform().localScale().x, -1);
  body->OnPointerDown(At(400, 500));
  body->OnPointerClick(At(400, 500));
  EXPECT_EQ(body->FlipTransform.Get()->transform().localScale().x, 1);
  EXPECT_EQ(arm->FlipTransform.Get()->transform().localScale().x, 1);
  EXPECT_EQ(Part("Item_Umbrella")->LocalScaleOnCanvas(), Vector3(4, 4, 1));
}

// The arm's angle from where the finger is, relative to the joint.
TEST(CreateAToyArmTest, TheArmPointsAwayFromTheFingerAsTheAnglesSay) {
  // The angle is the direction from the finger to the joint, counterclockwise from the right. A
  // finger at (300, 600) gives joint minus finger = (200, -200), which is -45 degrees; one
  // straight above gives (0, -200), which is -90.
  const Vector2 joint(500, 400);
  const std::pair<Vector2, float> cases[] = {
      {{500, 600}, -90}, {{700, 400}, 180}, {{300, 400}, 0}, {{500, 200}, 90}, {{300, 600}, -45}};
  for (auto [finger, angle] : cases)
    EXPECT_NEAR(CreateAToyGameArm::AngleFor(finger, joint), angle, 1e-3f) << finger.x << " " << finger.y;
}

class CreateAToyArmDragTest : public CreateAToyPartTest {
 protected:
  // The base set-up has to come first, because it clears the static lists that the arm made here
  // would otherwise share with an earlier test.
  void SetUp() override {
    CreateAToyPartTest::SetUp();
    MakeScreen(false);
    arm = Part("Arm_1", kSlotY, true);
    limb = Box("Limb", RectTransform::Of(arm->gameObject()), Vector2(0, 0), Vector2(20, 60));
    RectTransform* handleRect = Box("Handle", limb, Vector2(0, -30), Vector2(16, 16));
    handle = handleRect->gameObject().AddComponent<CreateAToyGameArm>();
    handle->_ParentJoint = &limb->gameObject();
    // Added to the computed angle, so the expected values below are written as the angle plus or
    // minus 10.
    handle->_Offset = 10;
    engine.Step();
  }
  // Takes the arm out of the palette and leaves it at (400, 300), which is then also where the
  // joint is, since the limb sits at the arm's centre.
  void Place() {
    arm->OnBeginDrag(At(kSlotX, kSlotY));
    arm->OnDrag(At(400, 300));
    arm->OnDrag(At(400, 300));
    arm->OnEndDrag(At(400, 300));
  }
  // Folds the Euler angle from 0..360 into -180..180, so a turn of -80, read back as 280, compares
  // as -80.
  float Angle() const {
    float z = limb->transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  CreateAToyGameDraggable* arm = nullptr;
  RectTransform* limb = nullptr;
  CreateAToyGameArm* handle = nullptr;
};

TEST_F(CreateAToyArmDragTest, DraggingTheHandleTurnsAPlacedArmAndTwoFingersDoNothing) {
  Place();
  handle->OnDrag(At(400, 500));  // straight above the joint
  EXPECT_NEAR(Angle(), -90 + 10, 1e-2f);
  handle->OnDrag(At(600, 300));  // to its right
  // 180 + 10 = 190 folds to -170. The absolute value makes the check independent of which side of
  // the half turn the angle is reported on.
  EXPECT_NEAR(std::fabs(Angle()), 180 - 10, 1e-2f);
  HoldFingers(2);
  // With one finger this position, left of the joint, would give 0 + 10; the unchanged 170 shows
  // the drag was ignored.
  handle->OnDrag(At(200, 300));
  EXPECT_NEAR(std::fabs(Angle()), 180 - 10, 1e-2f);
}

TEST_F(CreateAToyArmDragTest, InThePaletteTheArmKeepsItsStartingRotation) {
  handle->OnDrag(At(400, 500));  // in the palette: no turning
  EXPECT_NEAR(Angle(), 0, 1e-3f);
  Place();
  handle->OnDrag(At(200, 300));  // to the left of the joint
  EXPECT_NEAR(Angle(), 0 + 10, 1e-2f);
  // Closing undoes the turn as well as the placing: the limb is back at its rotation from before
  // the first drag.
  arm->OnClose();
  engine.Step();
  EXPECT_NEAR(Angle(), 0, 1e-3f);
}

class CreateAToyGameTest : public ::testing::Test {
 protected:
  // The scene has to be registered before it can be loaded by name, and the manager is fetched
  // only after two frames have run.
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    CreateAToyGameDraggable::ClearLists();
    RegisterCreateAToyGameScene();
    engine.LoadSceneNow("CreateAToyGame");
    engine.StepFrames(2);
    game = CreateAToyManager::Get();
  }
  void TearDown() override { Screen::Reset(); }
  // A missing or empty list fails for either value of `active`; otherwise a category that was
  // never filled would pass as "all hidden".
  static bool AllActive(const std::vector<Handle<GameObject>>* list, bool active) {
    if (!list || list->empty()) return false;
    for (const auto& h : *list)
      if (h.Get()->activeSelf() != active) return false;
    return true;
  }
  Engine engine;
  CreateAToyManager* game = nullptr;
};

TEST_F(CreateAToyGameTest, OnlyOneCategoryShowsAndAPlacedPartStaysWhenAnotherIsChosen) {
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->ActiveCategory(), CreateAToyAStickerType::Bodies);
  EXPECT_TRUE(AllActive(game->EntriesOf(CreateAToyAStickerType::Bodies), true));
  EXPECT_TRUE(AllActive(game->EntriesOf(CreateAToyAStickerType::Eyes), false));
  EXPECT_TRUE(AllActive(game->EntriesOf(CreateAToyAStickerType::Arms), false));
  ASSERT_EQ(game->EntriesOf(CreateAToyAStickerType::Arms)->size(), 2u);
  auto* body = game->EntriesOf(CreateAToyAStickerType::Bodies)->front().Get()->GetComponentInChildren<CreateAToyGameDraggable>();
  // Pulling the part out detaches it from its palette entry. That is why it can still be active in
  // the hierarchy at the end, although the entry it came from has been switched off with its
  // category.
  body->PullAwayFromScrollBar();
  game->SetActiveCategory(CreateAToyAStickerType::Eyes);
  EXPECT_TRUE(AllActive(game->EntriesOf(CreateAToyAStickerType::Bodies), false));
  EXPECT_TRUE(AllActive(game->EntriesOf(CreateAToyAStickerType::Eyes), true));
  EXPECT_TRUE(body->gameObject().activeInHierarchy());
}

}  // namespace
