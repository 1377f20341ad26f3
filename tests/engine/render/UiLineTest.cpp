// Lines and particles inside the interface: drawn in the canvas's plane, clipped by its masks,
// ordered among siblings by sorting order, tinted by their own material.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

class UiLineTest : public RenderFixture {
 protected:
  // A horizontal line at height y from x0 to x1, width w, drawn in colour.
  static LineRenderer* Line(const char* name, RectTransform* parent, float y, float x0, float x1, float w, Color colour,
                            int order = 0) {
    auto* rt = RectTransform::CreateObject(name, parent);
    auto* line = rt->gameObject().AddComponent<LineRenderer>();
    const Vector3 pts[2] = {Vector3(x0, y, 0), Vector3(x1, y, 0)};
    line->SetPositions(pts);
    line->SetWidthMultiplier(w);
    line->material().SetColor(colour);
    line->SetSortingOrder(order);
    return line;
  }
};

TEST_F(UiLineTest, ALineUnderACanvasIsDrawnInScreenPixels) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Back", canvas, 0, 0, 200, 100, Color::black);
  Line("Stroke", canvas, 50, 20, 180, 10, Color::red);
  EXPECT_TRUE(Near(At(100, 50), kRed));
  EXPECT_TRUE(Near(At(100, 53), kRed)) << "half the width either side";
  EXPECT_TRUE(Near(At(100, 58), kBlack));
  EXPECT_TRUE(Near(At(10, 50), kBlack)) << "before its first point";
}

TEST_F(UiLineTest, AMaskAboveClipsTheLine) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Back", canvas, 0, 0, 200, 100, Color::black);
  RectTransform* area = Place("Area", canvas, 50, 0, 100, 100);
  area->gameObject().AddComponent<RectMask2D>();
  Line("Stroke", area, 50, 10, 190, 10, Color::red);  // world points: screen pixels
  EXPECT_TRUE(Near(At(100, 50), kRed));
  EXPECT_TRUE(Near(At(30, 50), kBlack)) << "left of the mask";
  EXPECT_TRUE(Near(At(170, 50), kBlack)) << "right of the mask";
}

TEST_F(UiLineTest, SiblingLinesDrawBySortingOrderWhileInterfaceSiblingsKeepTheirPlaces) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Back", canvas, 0, 0, 200, 100, Color::black);
  // Red is first in the hierarchy but has the higher order: it draws over blue.
  Line("Red", canvas, 50, 20, 180, 20, Color::red, 2);
  Line("Blue", canvas, 50, 20, 180, 20, Color::blue, 1);
  // A picture after the lines stays above both.
  Box("Overlay", canvas, 150, 0, 50, 100, Color::green);
  EXPECT_TRUE(Near(At(100, 50), kRed));
  EXPECT_TRUE(Near(At(170, 50), kGreen));
}

TEST_F(UiLineTest, TranslucentStrokesDarkenWhereTheyOverlapButNotAtTheirOwnBends) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Back", canvas, 0, 0, 200, 100, Color::white);
  const Color ink(0, 0, 0, 0.5f);
  Line("A", canvas, 30, 10, 190, 20, ink);
  Line("B", canvas, 30, 100, 190, 20, ink);
  // A bent stroke: its joint is covered once.
  auto* rt = RectTransform::CreateObject("Bent", canvas);
  auto* bent = rt->gameObject().AddComponent<LineRenderer>();
  const Vector3 pts[3] = {Vector3(10, 75, 0), Vector3(60, 75, 0), Vector3(110, 90, 0)};
  bent->SetPositions(pts);
  bent->SetWidthMultiplier(10);
  bent->material().SetColor(ink);
  const int once = At(50, 30).r, twice = At(150, 30).r, joint = At(60, 75).r;
  EXPECT_NEAR(once, 128, 2);
  EXPECT_NEAR(twice, 64, 2);
  EXPECT_NEAR(joint, once, 2);
}

TEST_F(UiLineTest, EachStrokeHasItsOwnMaterialColour) {
  RectTransform* canvas = MakeCanvas("Canvas");
  Box("Back", canvas, 0, 0, 200, 100, Color::black);
  auto* a = Line("A", canvas, 25, 10, 190, 10, Color::white);
  auto* b = Line("B", canvas, 75, 10, 190, 10, Color::white);
  a->material().SetColor(Color::red);
  b->material().SetColor(Color::blue);
  EXPECT_TRUE(Near(At(100, 25), kRed));
  EXPECT_TRUE(Near(At(100, 75), kBlue));
}

TEST_F(UiLineTest, AGrowingStrokeAllocatesNothingOnceItHasRoom) {
  LineRenderer line;
  line.SetPositionCount(1);
  line.Reserve(1000);
  const Vector3* storage = line.positions().data();
  for (int i = 0; i < 900; ++i) line.AddPosition(Vector3(static_cast<float>(i), 0, 0));
  EXPECT_EQ(line.positions().data(), storage);
  EXPECT_EQ(line.positionCount(), 901);
}

}  // namespace
