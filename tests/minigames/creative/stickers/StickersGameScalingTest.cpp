#include <gtest/gtest.h>

#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/creative/stickers/StickersGameScaling.h"
#include "minigames/shared/DraggableFixture.h"

using namespace engine;
using OmrikVault::StickersGameButtonScale;
using OmrikVault::StickersGameDraggable;
using OmrikVault::StickersGamePinchScale;

namespace {

// A sticker on the canvas, selected, with its pinch and button companions on its picture
// (start scale 1).
class StickersScalingTest : public minigametest::DraggableFixture {
 protected:
  void SetUp() override {
    StickersGameDraggable::ClearLists();
    MakeScreen(false);
    item = Item<StickersGameDraggable>("brush_Blue", kSlotY, [this](StickersGameDraggable& d) {
      pinch = d.gameObject().AddComponent<StickersGamePinchScale>();
      pinch->_StickerTransform = d.FlipTransform;
      pinch->_StickerDraggable = &d;
      buttons = d.gameObject().AddComponent<StickersGameButtonScale>();
      buttons->_StickerTransform = d.FlipTransform;
      buttons->_StickerDraggable = &d;
    });
    engine.Step();  // the companions start
    item->OnBeginDrag(At(kSlotX, kSlotY));
    item->OnDrag(At(300, 300));
    item->OnEndDrag(At(300, 300));
  }
  float ScaleY() const { return item->FlipTransform.Get()->transform().localScale().y; }

  StickersGameDraggable* item = nullptr;
  StickersGamePinchScale* pinch = nullptr;
  StickersGameButtonScale* buttons = nullptr;
};

TEST_F(StickersScalingTest, ThePinchSizeFollowsTheFingerDistanceAlone) {
  const std::pair<float, float> cases[] = {{600, 1.9f}, {1200, 3.0f}, {2000, 3.0f}, {120, 0.8f + 0.1f * 2.2f}};
  pinch->OnPinchStart();
  EXPECT_FALSE(item->enabled());  // the pinch does not drag the sticker
  for (auto [distance, scale] : cases) {
    pinch->OnPinchProgress(Vector2(100, 300), Vector2(100 + distance, 300));
    engine.Step();
    EXPECT_NEAR(ScaleY(), scale, 1e-4f) << distance;
  }
  // A distance that stays the same changes nothing, even after something else changed the size.
  item->FlipTransform.Get()->transform().SetLocalScale(Vector3(2, 2, 2));
  engine.Step();
  EXPECT_NEAR(ScaleY(), 2, 1e-6f);
  pinch->OnPinchEnd();
  engine.Step();  // no finger is down: dragging is back
  EXPECT_TRUE(item->enabled());
}

TEST_F(StickersScalingTest, APinchLeavesAStickerAloneWhileItIsDraggedOrNotSelected) {
  item->OnBeginDrag(At(300, 300));  // being moved
  pinch->OnPinchProgress(Vector2(0, 0), Vector2(600, 0));
  engine.Step();
  EXPECT_EQ(ScaleY(), 1);
  item->OnEndDrag(At(300, 300));
  StickersGameDraggable::DeselectCurrent();
  pinch->OnPinchProgress(Vector2(0, 0), Vector2(600, 0));
  engine.Step();
  EXPECT_EQ(ScaleY(), 1);
}

TEST_F(StickersScalingTest, TheGrowButtonGrowsToTheBoundAndIsRefusedThereUntilShrinkIsPressed) {
  buttons->ScaleOut();
  engine.StepFrames(5);
  EXPECT_NEAR(ScaleY(), 1 + 5 * 0.02f, 1e-4f);
  engine.StepSeconds(10);
  // Held between the bound and 0.1 inside it: set back to 2.9 at each check above 3.
  EXPECT_GE(ScaleY(), 2.9f - 1e-4f);
  EXPECT_LE(ScaleY(), 3.0f + 0.021f);
  EXPECT_FALSE(buttons->CanScaleOut());
  const float before = ScaleY();
  buttons->ScaleOut();  // refused: the direction was already growing, and it stays blocked
  EXPECT_FALSE(buttons->CanScaleOut());
  buttons->ScaleIn();
  EXPECT_TRUE(buttons->CanScaleOut());
  engine.StepFrames(5);
  EXPECT_LT(ScaleY(), before);
}

TEST_F(StickersScalingTest, AStickerRestingExactlyOnTheBoundShrinksWhenAskedTo) {
  item->FlipTransform.Get()->transform().SetLocalScale(Vector3(3, 3, 3));
  buttons->ScaleIn();
  engine.StepFrames(3);
  EXPECT_NEAR(ScaleY(), 2.94f, 1e-4f);
}

TEST_F(StickersScalingTest, AButtonPressOnASelectedMirroredStickerKeepsItMirrored) {
  item->FlipTransform.Get()->transform().SetLocalScale(Vector3(-1, 1, 1));
  buttons->ScaleOut();
  engine.StepFrames(3);
  EXPECT_NEAR(item->FlipTransform.Get()->transform().localScale().x, -1.06f, 1e-4f);
  StickersGameDraggable::DeselectCurrent();
  StickersGameButtonScale* other = item->gameObject().AddComponent<StickersGameButtonScale>();
  other->_StickerTransform = item->FlipTransform;
  other->_StickerDraggable = item;
  other->ScaleIn();  // not selected: nothing starts
  engine.StepFrames(3);
  EXPECT_NEAR(ScaleY(), 1.12f, 1e-3f);  // only the first component's growth
}

}  // namespace
