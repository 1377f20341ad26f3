// Cutting shapes into pieces: the inside test, straight, free-hand and polygon cuts, explosions,
// holes parted, slivers dropped, convex parts that colliders take.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PolygonSlicer.h"

using namespace engine;
namespace PS = engine::PolygonSlicer;

namespace {

// Counter-clockwise, with an area of 100.
const Outline kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

// Sum of the pieces' areas, to check that a split loses nothing.
float Total(const std::vector<SlicePiece>& pieces) {
  float a = 0;
  for (const auto& p : pieces) a += p.area;
  return a;
}

// Every part convex, counter-clockwise, within eight corners, and together the piece's area.
void ExpectUsableParts(const SlicePiece& piece) {
  float sum = 0;
  for (const Outline& part : piece.convexParts) {
    // An ASSERT leaves only this helper, not the test that called it.
    ASSERT_GE(part.size(), 3u);
    // Eight is the number of corners Box2D takes in one polygon by default.
    ASSERT_LE(part.size(), 8u);
    const std::size_t n = part.size();
    for (std::size_t i = 0; i < n; ++i) {
      const Vector2 a = part[i], b = part[(i + 1) % n], c = part[(i + 2) % n];
      // Twice the signed area of three corners in a row: positive for a left turn, and zero, for
      // corners in line, is allowed. For (0,0), (10,0), (10,10) it is 10 * 10 - 0 * 10 = 100.
      EXPECT_GE((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0) << "convex, counter-clockwise";
    }
    sum += PS::SignedArea(part);
  }
  // Gaps between the parts would make the sum too small and overlaps too large. The tolerance
  // grows with the area, with a small fixed share for tiny pieces.
  EXPECT_NEAR(sum, piece.area, piece.area * 1e-4f + 1e-4f);
}

TEST(PolygonSlicerTest, EvenOddInsideTestOnAShapeWithANotch) {
  // A U: the notch between its arms is outside.
  const Outline u{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};
  struct Case {
    Vector2 p;
    bool inside;
  };
  const Case cases[] = {{{1, 1}, true}, {{3, 4}, false}, {{5, 5}, true}, {{3, 1}, true}, {{-1, 1}, false}, {{7, 3}, false}};
  for (const Case& c : cases) EXPECT_EQ(PS::Contains(u, c.p), c.inside) << c.p.x << "," << c.p.y;
  // The 6 x 6 square less the 2 x 4 notch is 36 - 8 = 28, positive because the outline runs
  // counter-clockwise.
  EXPECT_FLOAT_EQ(PS::SignedArea(u), 28);
}

TEST(PolygonSlicerTest, StraightCutsPartASquareIntoTwoPiecesOnEitherSide) {
  struct Case {
    const char* what;
    // Two points on the cut. LineCutter lengthens the line beyond them by its last argument, so
    // 100 crosses the whole square.
    Vector2 a, b;
    float wantLargest, wantSmallest;
  };
  // A band 0.2 wide: the diagonal's band takes 0.2 * sqrt(200) less the corners' overhang.
  const Case cases[] = {
      {"vertical at x=3", {3, 4}, {3, 6}, 6.9f * 10, 2.9f * 10},
      {"diagonal", {2, 2}, {3, 3}, 50 - 0.2f * 14.142f / 2, 50 - 0.2f * 14.142f / 2},
  };
  for (const Case& c : cases) {
    // The vertical band covers x 2.9 to 3.1, which leaves 6.9 x 10 and 2.9 x 10, the larger piece
    // first. With an extension of 1, as further below, the band runs only from y = 3 to 7 and
    // reaches no edge.
    const auto pieces = PS::Subtract(kSquare, PS::LineCutter(c.a, c.b, 0.2f, 100), 0.5f);
    ASSERT_EQ(pieces.size(), 2u) << c.what;
    EXPECT_NEAR(pieces[0].area, c.wantLargest, 0.05f) << c.what;
    EXPECT_NEAR(pieces[1].area, c.wantSmallest, 0.05f) << c.what;
    for (const auto& p : pieces) ExpectUsableParts(p);
  }
  // A cut that stops short of the edges parts nothing; a missed cut leaves the square whole.
  EXPECT_EQ(PS::Subtract(kSquare, PS::LineCutter({3, 4}, {3, 6}, 0.2f, 1), 0.5f).size(), 1u);
  const auto missed = PS::Subtract(kSquare, PS::LineCutter({20, 0}, {20, 1}, 0.2f, 100), 0.5f);
  ASSERT_EQ(missed.size(), 1u);
  EXPECT_NEAR(missed[0].area, 100, 1e-3f);
  // A zero-length cut is no cut.
  EXPECT_TRUE(PS::LineCutter({1, 1}, {1, 1}, 0.2f, 100).empty());
}

TEST(PolygonSlicerTest, SliversBelowTheMinimumAreaAreDropped) {
  const auto pieces = PS::Subtract(kSquare, PS::LineCutter({0.1f, 0}, {0.1f, 1}, 0.1f, 100), 0.5f);
  ASSERT_EQ(pieces.size(), 1u) << "the 0.05-wide strip left of the cut goes";
  // The cut covers x 0.05 to 0.15, so what remains is 9.85 x 10 = 98.5.
  EXPECT_NEAR(pieces[0].area, 98.5f, 0.01f);
}

TEST(PolygonSlicerTest, AHoleBurntInTheMiddleStaysOnePieceWhosePartsLeaveTheHoleOpen) {
  const auto pieces = PS::Subtract(kSquare, PS::RegularPolygon({5, 5}, 2, 16), 0.01f);
  ASSERT_EQ(pieces.size(), 1u) << "still one connected piece";
  // Area of a regular polygon with 16 corners and radius 2: n / 2 * r * r * sin(2 * pi / n), about
  // 12.25, which leaves about 87.75 of the square.
  const float hole = 0.5f * 16 * 4 * std::sin(2 * 3.14159265f / 16);
  EXPECT_NEAR(pieces[0].area, 100 - hole, 0.01f);
  EXPECT_EQ(pieces[0].holes.size(), 1u);
  EXPECT_NEAR(pieces[0].centroid.x, 5, 1e-3f);
  ExpectUsableParts(pieces[0]);
  // A convex part cannot have a hole, so the ring has to be split around it, and the hole's centre
  // must lie in none of the parts.
  for (const Outline& part : pieces[0].convexParts) EXPECT_FALSE(PS::Contains(part, {5, 5}));
}

TEST(PolygonSlicerTest, AFreeHandStrokeAcrossPartsTheShape) {
  std::vector<Vector2> stroke;
  // A wave from x = -1 to x = 11 around y = 5. Both ends lie outside the square, so the stroke
  // crosses it fully.
  for (int i = 0; i <= 20; ++i) stroke.emplace_back(-1 + 0.6f * i, 5 + 2 * std::sin(i * 0.5f));
  const auto pieces = PS::Subtract(kSquare, PS::StrokeCutter(stroke, 0.3f), 0.5f);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_GT(pieces[1].area, 30);
  for (const auto& p : pieces) ExpectUsableParts(p);
  // A single point makes no stroke, so the cutter is empty.
  EXPECT_TRUE(PS::StrokeCutter({{1, 1}}, 0.3f).empty());
}

TEST(PolygonSlicerTest, AnExplosionPartsTheShapeIntoWedgesThatKeepItsArea) {
  const Outline circle = PS::RegularPolygon({0, 0}, 5, 64);
  // One fragment is the whole shape; the other counts check that there are as many pieces as asked
  // for.
  for (int fragments : {1, 2, 5, 12}) {
    const auto pieces = PS::Explode(circle, {0.5f, 0.5f}, fragments, 10, 0.01f);
    EXPECT_EQ(pieces.size(), static_cast<std::size_t>(fragments));
    // Unlike a cut with a width, an explosion takes no material away, so the areas add up to the
    // whole.
    EXPECT_NEAR(Total(pieces), PS::SignedArea(circle), 0.01f);
    for (const auto& p : pieces) ExpectUsableParts(p);
  }
}

TEST(PolygonSlicerTest, ConvexPartsOfAConcaveOutlineBecomeCollidersThatAnswerPointQueries) {
  // Game objects and 2D queries need a live engine; the tests above are plain geometry and do
  // without one.
  Engine engine;
  const Outline l{{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}};
  // An empty cutter removes nothing, so this only runs the L through the split into convex parts.
  const auto pieces = PS::Subtract(l, Outline{}, 0.1f);
  ASSERT_EQ(pieces.size(), 1u);
  ExpectUsableParts(pieces[0]);
  // One inward corner, at (2, 2), so a single split is enough for two convex parts.
  EXPECT_EQ(pieces[0].convexParts.size(), 2u);
  GameObject* go = GameObject::Create("IcePiece");
  go->transform().SetPosition(Vector3(100, 0, 0));
  EXPECT_EQ(PS::AddColliders(*go, pieces[0], {0, 0}), 2);
  // The object stands at x = 100, so this is (1, 5) of the outline, in the upright arm; the next
  // point is (5, 1), in the lower one.
  EXPECT_NE(Physics2D::OverlapPoint({101, 5}), nullptr);
  EXPECT_NE(Physics2D::OverlapPoint({105, 1}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({104, 4}), nullptr) << "the notch of the L";
}

}  // namespace
