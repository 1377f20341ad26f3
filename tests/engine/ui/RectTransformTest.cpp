/*
 * Checks how anchors, pivot, size and position turn into screen corners, and how screen points map
 * back into rectangles. The fixture's canvas covers an 800 x 600 screen, and in overlay mode one
 * world unit is one pixel, so expected corners can be written as pixels. Later tests change the
 * canvas itself, through its scale factor, a camera or a scaler, and repeat such checks. Results
 * are read straight after the setters, without an engine step, so each getter must already reflect
 * the change.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, OverlayCanvasCoversTheScreenAtItsScaleFactor) {
  Vector3 c[4];
  canvasRect->GetWorldCorners(c);
  EXPECT_EQ(Vector2(c[0]), Vector2(0, 0));
  EXPECT_EQ(Vector2(c[2]), Vector2(800, 600));

  // Doubling the scale halves the canvas's own units to 400 x 300, while its corners stay on the
  // same pixels.
  canvas->SetScaleFactor(2);
  EXPECT_EQ(canvasRect->rect().size(), Vector2(400, 300));
  canvasRect->GetWorldCorners(c);
  EXPECT_EQ(Vector2(c[2]), Vector2(800, 600));

  // A resized screen is picked up the next time the canvas is placed.
  Screen::SetResolution(1000, 500);
  // At the scale factor of 2 still in force, 1000 x 500 pixels become 500 x 250 units.
  canvas->UpdateRootRect();
  EXPECT_EQ(canvasRect->rect().size(), Vector2(500, 250));
}

struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Vector2 worldMin, worldMax;  // expected screen corners on the 800 x 600 canvas
};

// The anchors pick a rectangle in the parent, sizeDelta is added to its size, and the pivot
// decides how that is shared between the sides. Full stretch with -20 x -40 and a centred pivot
// loses 10 and 20 on each side, giving (10, 20) to (790, 580). The offset box has its centre at
// (410, 280) and so spans (360, 255) to (460, 305).
TEST_F(RectTransformTest, CornersFollowAnchorsPivotAndSize) {
  const PlacementCase cases[] = {
      {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {350, 275}, {450, 325}},
      {"offset box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, -20}, {360, 255}, {460, 305}},
      {"bottom-left anchor, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {5, 5}, {105, 55}},
      {"top-right anchor, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {0, 0}, {700, 550}, {800, 600}},
      {"full stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {10, 20}, {790, 580}},
      {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 80}, {0, 0}, {0, 520}, {800, 600}},
  };
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    // Boxes from earlier cases stay on the canvas; each depends only on its parent, so they do not
    // affect one another.
    RectTransform* rt = RectTransform::CreateObject(tc.name, canvasRect);
    rt->SetAnchors(tc.anchorMin, tc.anchorMax);
    rt->SetPivot(tc.pivot);
    rt->SetSizeDelta(tc.sizeDelta);
    rt->SetAnchoredPosition(tc.anchoredPosition);
    Vector3 c[4];
    rt->GetWorldCorners(c);
    EXPECT_EQ(Vector2(c[0]), tc.worldMin);
    EXPECT_EQ(Vector2(c[2]), tc.worldMax);
    EXPECT_EQ(Vector2(c[1]), Vector2(tc.worldMin.x, tc.worldMax.y));
    EXPECT_EQ(rt->anchoredPosition(), tc.anchoredPosition);
  }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoringWhenTheParentResizes) {
  RectTransform* panel = RectTransform::CreateObject("Panel", canvasRect);
  panel->SetSizeDelta(Vector2(400, 200));
  RectTransform* stretched = RectTransform::CreateObject("Stretched", panel);
  stretched->SetAnchors(Vector2(0, 0), Vector2(1, 1));
  stretched->SetSizeDelta(Vector2(-20, -20));
  RectTransform* corner = RectTransform::CreateObject("Corner", panel);
  corner->SetAnchors(Vector2(1, 1), Vector2(1, 1));
  corner->SetSizeDelta(Vector2(10, 10));
  corner->SetAnchoredPosition(Vector2(-5, -5));
  RectTransform* grandchild = RectTransform::CreateObject("Grandchild", stretched);
  grandchild->SetAnchors(Vector2(0, 0), Vector2(0, 0));
  grandchild->SetPivot(Vector2(0, 0));
  grandchild->SetSizeDelta(Vector2(10, 10));

  // Resized only after the children are in place, so the new size has to reach them, and through
  // the stretched child the grandchild too.
  panel->SetSizeDelta(Vector2(600, 300));

  EXPECT_EQ(stretched->rect().size(), Vector2(580, 280));
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-5, -5));
  Vector3 c[4];
  corner->GetWorldCorners(c);
  EXPECT_EQ(Vector2(c[2]), Vector2(700, 450));  // panel's top-right (700, 450) with the 5 px inset
  grandchild->GetWorldCorners(c);
  EXPECT_EQ(Vector2(c[0]), Vector2(110, 160));  // stretched's bottom-left: panel (100, 150) + 10
}

// Each setter must leave the opposite edge alone, or the second call would spoil the first. The
// insets end at (10, 20) from the bottom left and (30, 40) from the top right, so the far corner
// is (800 - 30, 600 - 40).
TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndKeepTheOther) {
  RectTransform* rt = RectTransform::CreateObject("Box", canvasRect);
  rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
  rt->SetSizeDelta(Vector2::zero);
  rt->SetOffsetMin(Vector2(10, 20));
  rt->SetOffsetMax(Vector2(-30, -40));
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_EQ(Vector2(c[0]), Vector2(10, 20));
  EXPECT_EQ(Vector2(c[2]), Vector2(770, 560));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoScaledAndRotatedRectangles) {
  canvas->SetScaleFactor(2);  // one canvas unit is two pixels
  RectTransform* rt = RectTransform::CreateObject("Box", canvasRect);
  rt->SetSizeDelta(Vector2(100, 100));
  rt->SetAnchoredPosition(Vector2(50, 0));  // centre at screen (500, 300)

  Vector2 local;
  // The point is (20, 10) pixels from the box's centre, which is (10, 5) in canvas units at scale
  // 2.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, Vector2(520, 310), nullptr, local));
  EXPECT_EQ(local, Vector2(10, 5));
  // At scale 2 the box covers 200 x 200 pixels, from (400, 200) to (600, 400).
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, Vector2(599, 399)));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, Vector2(601, 300)));

  // A quarter turn anticlockwise points the box's y axis to the screen's left, so 20 pixels to the
  // right of the centre becomes -10 in local y.
  rt->transform().SetLocalEulerAngles(Vector3(0, 0, 90));
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, Vector2(520, 300), nullptr, local));
  EXPECT_NEAR(local.x, 0, 1e-3f);
  EXPECT_NEAR(local.y, -10, 1e-3f);

  Vector3 world;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, Vector2(520, 310), nullptr, world));
  EXPECT_EQ(Vector2(world), Vector2(520, 310));
}

// Each call sets one axis and must keep the other. The top edge lies at 600 - 10 = 590 and the
// bottom at 540; the sides lie at 20 and 120. Corners 1 and 3 are top left and bottom right.
TEST_F(RectTransformTest, InsetFromParentEdgeAnchorsToThatEdge) {
  RectTransform* rt = RectTransform::CreateObject("Box", canvasRect);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 100);
  Vector3 c[4];
  rt->GetWorldCorners(c);
  EXPECT_EQ(Vector2(c[1]), Vector2(20, 590));
  EXPECT_EQ(Vector2(c[3]), Vector2(120, 540));
}

// An orthographic camera looking along +z from (0, 0, -10), 10 world units tall.
class OrthoCamera : public ICanvasCamera {
 public:
  Vector3 CameraPosition() const override { return Vector3(0, 0, -10); }
  Quaternion CameraRotation() const override { return Quaternion(0, 0, 0, 1); }
  // The distance is ignored, as an orthographic view is equally tall at any depth.
  float ViewHeightAt(float) const override { return 10; }
  Ray ScreenPointToRay(Vector2 p) const override {
    // World units per pixel, 10 / 600 on the fixture's screen. WorldToScreenPoint uses the
    // inverse, 60 pixels per unit, so the two methods must change together.
    float unit = 10.0f / static_cast<float>(Screen::height());
    return Ray(Vector3((p.x - Screen::width() * 0.5f) * unit, (p.y - Screen::height() * 0.5f) * unit, -10), Vector3(0, 0, 1));
  }
  Vector2 WorldToScreenPoint(const Vector3& w) const override {
    float px = static_cast<float>(Screen::height()) / 10.0f;
    return Vector2(w.x * px + Screen::width() * 0.5f, w.y * px + Screen::height() * 0.5f);
  }
};

// The plane lies 5 in front of a camera at z -10, hence z -5, and the canvas shrinks so that its
// 600 units fill the 10 unit view. The box's centre is still at screen (500, 300), so (510, 320)
// maps to (10, 20), as it would on an overlay canvas.
TEST_F(RectTransformTest, CameraCanvasSitsInFrontOfItsCameraAndMapsTheSameScreenPoints) {
  OrthoCamera camera;
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetPlaneDistance(5);
  canvas->SetWorldCamera(&camera);
  EXPECT_EQ(canvasRect->transform().position(), Vector3(0, 0, -5));
  EXPECT_NEAR(canvasRect->transform().localScale().y, 10.0f / 600.0f, 1e-6f);

  RectTransform* rt = RectTransform::CreateObject("Box", canvasRect);
  rt->SetSizeDelta(Vector2(100, 100));
  rt->SetAnchoredPosition(Vector2(100, 0));
  Vector2 local;
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, Vector2(510, 320), &camera, local));
  EXPECT_NEAR(local.x, 10, 1e-2f);
  EXPECT_NEAR(local.y, 20, 1e-2f);
}

// Matching the height gives 600 / 400 = 1.5, which makes the canvas exactly 400 units high;
// matching the width gives 800 / 400 = 2.
TEST_F(RectTransformTest, ScalerMatchesTheReferenceResolution) {
  auto* scaler = canvasRect->gameObject().AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(400, 400));
  scaler->SetMatchWidthOrHeight(1);  // follow the height: 600 / 400
  EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-5f);
  EXPECT_EQ(canvasRect->rect().height, 400);
  scaler->SetMatchWidthOrHeight(0);  // follow the width: 800 / 400
  EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-5f);
}

}  // namespace
