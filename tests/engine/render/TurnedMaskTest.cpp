// Masks turned on the screen clip to their own rectangle, not to the box around it: in drawing
// (shapes cut along the mask's edges), nested (the regions intersect), and in hit tests.
#include <vector>

#include "RenderFixture.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/RectMask2D.h"

using namespace engine;
using rendertest::kBlue;
using rendertest::kRed;
using rendertest::Near;

namespace {

class TurnedMaskTest : public rendertest::RenderFixture {
 protected:
  // A blue screen, and a 40 x 40 mask centred at (100, 50) turned by `degrees`, with a red box
  // under it larger than the screen.
  RectTransform* MaskedScene(float degrees, bool rectMask = false) {
    RectTransform* canvas = MakeCanvas("Canvas");
    canvas->gameObject().AddComponent<GraphicRaycaster>();
    Box("Backdrop", canvas, 0, 0, 200, 100, Color::blue)->SetRaycastTarget(false);
    RectTransform* mask = Place("Mask", canvas, 80, 30, 40, 40);
    mask->SetPivot({0.5f, 0.5f});
    mask->SetAnchoredPosition({100, 50});
    mask->transform().SetLocalRotation(Quaternion::Euler(0, 0, degrees));
    if (rectMask) mask->gameObject().AddComponent<RectMask2D>();
    else mask->gameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
    mask->gameObject().AddComponent<Image>()->SetRaycastTarget(false);
    Box("Red", mask, -200, -200, 400, 400, Color::red);
    return mask;
  }

  std::vector<RaycastResult> HitsAt(Vector2 point) {
    std::vector<RaycastResult> hits;
    PointerEventData data;
    data.position = point;
    for (BaseRaycaster* r : BaseRaycaster::All()) r->Raycast(data, hits);
    return hits;
  }
};

TEST_F(TurnedMaskTest, PixelsOutsideATurnedMaskStayUntouched) {
  for (bool rectMask : {false, true}) {
    RectTransform* mask = MaskedScene(45, rectMask);
    engine.Step();
    // The mask is a diamond reaching 28.28 px from its centre along the axes.
    EXPECT_TRUE(Near(At(100, 50), kRed));
    EXPECT_TRUE(Near(At(124, 50), kRed));
    EXPECT_TRUE(Near(At(100, 74), kRed));
    // Corners of the box around it: outside the diamond.
    for (auto [x, y] : {std::pair{124, 74}, {76, 26}, {124, 26}, {76, 74}}) EXPECT_TRUE(Near(At(x, y), kBlue)) << x << ", " << y;
    EXPECT_TRUE(Near(At(140, 50), kBlue));
    GameObject::DestroyImmediate(&mask->transform().root().gameObject());
  }
}

TEST_F(TurnedMaskTest, AnUnturnedMaskStillClipsToItsRectangle) {
  MaskedScene(0);
  engine.Step();
  EXPECT_TRUE(Near(At(81, 31), kRed));
  EXPECT_TRUE(Near(At(118, 68), kRed));
  EXPECT_TRUE(Near(At(78, 50), kBlue));
  EXPECT_TRUE(Near(At(100, 72), kBlue));
}

TEST_F(TurnedMaskTest, NestedTurnedMasksIntersect) {
  RectTransform* outer = MaskedScene(45);
  // A second mask under the first, turned back straight and shifted right: only the overlap of
  // the diamond and this square shows red.
  RectTransform* inner = Place("Inner", outer, 20, 0, 40, 40);
  inner->SetPivot({0.5f, 0.5f});
  inner->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  inner->SetAnchoredPosition({0, 0});
  inner->transform().SetLocalRotation(Quaternion::Euler(0, 0, -45));
  inner->transform().SetLocalPosition(Vector3(14.14f, -14.14f, 0));  // 20 px to the right on the screen
  inner->gameObject().AddComponent<Mask>()->SetShowMaskGraphic(false);
  inner->gameObject().AddComponent<Image>();
  // Move the red box under the inner mask.
  outer->transform().GetChild(0)->SetParent(&inner->transform(), false);
  engine.Step();
  EXPECT_TRUE(Near(At(110, 50), kRed)) << "inside both";
  EXPECT_TRUE(Near(At(90, 50), kBlue)) << "inside the diamond only";
  EXPECT_TRUE(Near(At(136, 50), kBlue)) << "inside the square only";
  EXPECT_TRUE(Near(At(118, 66), kBlue)) << "inside the square, outside the diamond";
}

TEST_F(TurnedMaskTest, HitsOutsideATurnedMaskReachNothingBelowIt) {
  MaskedScene(45);
  engine.Step();
  auto hitsRed = [&](Vector2 p) {
    for (const RaycastResult& r : HitsAt(p))
      if (r.gameObject->name() == "Red") return true;
    return false;
  };
  EXPECT_TRUE(hitsRed({100, 50}));
  EXPECT_TRUE(hitsRed({124, 50}));
  EXPECT_FALSE(hitsRed({124, 74})) << "in the box around the mask, outside the mask";
  EXPECT_FALSE(hitsRed({76, 26}));
}

}  // namespace
