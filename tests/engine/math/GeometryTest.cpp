/*
 * Pins down the edge rules and distances of the rectangle, box, plane and ray types with small
 * hand-worked shapes. Rectangles leave out their far edges, whereas boxes include their faces, so
 * touching counts as a hit for boxes only. The ray tests rely on Ray making its direction unit
 * length, which is what turns the reported values into real distances. Several tests change one
 * object step by step, so later expectations depend on the earlier calls.
 */
#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"

namespace engine {
namespace {

TEST(RectTest, ContainsIsHalfOpenAndOverlapsIgnoresTouching) {
  Rect r(0, 0, 10, 5);
  struct Case {
    Vector2 p;
    bool inside;
  } cases[] = {{{0, 0}, true},   {{9.99f, 4.99f}, true}, {{10, 0}, false},
               {{5, 5}, false},  {{-0.01f, 2}, false},   {{5, 2.5f}, true}};
  for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;

  // A negative width counts from the far side.
  Rect flipped(10, 0, -10, 5);
  EXPECT_EQ(flipped.xMin(), 0);
  EXPECT_EQ(flipped.xMax(), 10);
  EXPECT_TRUE(flipped.Contains(Vector2(5, 2)));

  EXPECT_TRUE(r.Overlaps(Rect(9, 4, 5, 5)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // shares only an edge
  EXPECT_TRUE(Near(r.center(), Vector2(5, 2.5f)));
  // Moving the left edge keeps the right edge at 10, so the width shrinks from 10 to 8.
  r.SetXMin(2);
  EXPECT_EQ(r.xMax(), 10);
  EXPECT_EQ(r.width, 8);
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
  EXPECT_TRUE(Near(Rect(0, 0, 4, 2).NormalizedToPoint(Vector2(0.5f, 1)), Vector2(2, 2)));
}

TEST(RectTest, IntegerRectsCountCells) {
  RectInt r(0, 0, 3, 3);
  EXPECT_TRUE(r.Contains(Vector2Int(2, 2)));
  EXPECT_FALSE(r.Contains(Vector2Int(3, 0)));
  EXPECT_TRUE(r.Overlaps(RectInt(2, 2, 5, 5)));
  EXPECT_FALSE(r.Overlaps(RectInt(3, 0, 5, 5)));
  // Covers x from -2 to 2 and y from 1 to 11; cut to the 3 by 3 square, that leaves x 0 to 2 and y
  // 1 to 3.
  RectInt clipped(-2, 1, 4, 10);
  clipped.ClampToBounds(r);
  EXPECT_EQ(clipped, RectInt(0, 1, 2, 2));
  EXPECT_TRUE(Near(r.center(), Vector2(1.5f, 1.5f)));
}

TEST(BoundsTest, ExtentsGrowthAndInclusiveTests) {
  // The arguments are centre and full size, and extents holds half the size, so min is (1, 1, 1) -
  // (1, 2, 3).
  Bounds b(Vector3(1, 1, 1), Vector3(2, 4, 6));
  EXPECT_TRUE(Near(b.extents, Vector3(1, 2, 3)));
  EXPECT_TRUE(Near(b.min(), Vector3(0, -1, -2)));
  EXPECT_TRUE(Near(b.max(), Vector3(2, 3, 4)));
  EXPECT_TRUE(b.Contains(Vector3(2, 3, 4)));  // faces are inside
  EXPECT_FALSE(b.Contains(Vector3(2.01f, 0, 0)));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(3, 1, 1), Vector3(2, 2, 2))));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.1f, 1, 1), Vector3(2, 2, 2))));

  b.Encapsulate(Vector3(5, 0, 0));
  EXPECT_TRUE(Near(b.min(), Vector3(0, -1, -2)));
  EXPECT_TRUE(Near(b.max(), Vector3(5, 3, 4)));
  // This box spans x -1 to 1 and y -6 to -4, so only the x and y minimums move; z already reaches
  // down to -2.
  b.Encapsulate(Bounds(Vector3(0, -5, 0), Vector3(2, 2, 2)));
  EXPECT_TRUE(Near(b.min(), Vector3(-1, -6, -2)));
  // The amount is added to the total size, half on each side: 6 by 9 by 6 becomes 8 by 11 by 8.
  b.Expand(2);
  EXPECT_TRUE(Near(b.size(), Vector3(8, 11, 8)));
  EXPECT_TRUE(Near(b.ClosestPoint(Vector3(100, 0, 0)), Vector3(b.max().x, 0, 0)));
}

TEST(BoundsTest, IntersectRayReportsEntryDistance) {
  Bounds unit(Vector3::zero, Vector3(2, 2, 2));
  float d = -1;
  EXPECT_TRUE(unit.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::right), d));
  EXPECT_FLOAT_EQ(d, 4);
  // The diagonal direction is normalised, so the distance is the true length from (-5, -5) to the
  // corner (-1, -1), not the 4 steps along each axis.
  EXPECT_TRUE(unit.IntersectRay(Ray(Vector3(-5, -5, 0), Vector3(1, 1, 0)), d));
  EXPECT_NEAR(d, 4 * 1.41421356f, 1e-4f);
  EXPECT_TRUE(unit.IntersectRay(Ray(Vector3::zero, Vector3::up), d));
  EXPECT_EQ(d, 0);  // starts inside
  EXPECT_FALSE(unit.IntersectRay(Ray(Vector3(-5, 0, 0), Vector3::left)));  // behind
  EXPECT_FALSE(unit.IntersectRay(Ray(Vector3(-5, 2, 0), Vector3::right)));  // parallel, outside
}

TEST(PlaneTest, DistancesSidesAndRaycast) {
  Plane ground(Vector3(0, 5, 0), Vector3(0, 2, 0));  // normal normalised, through y = 2
  EXPECT_TRUE(Near(ground.normal, Vector3::up));
  // The plane satisfies dot(normal, p) + distance = 0, so one through y = 2 facing up stores -2,
  // and the point at height 5 measures 5 - 2 = 3.
  EXPECT_FLOAT_EQ(ground.distance, -2);
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, 5, 5)), 3);
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(0, 0, 0)), -2);
  EXPECT_TRUE(ground.GetSide(Vector3(0, 3, 0)));
  EXPECT_TRUE(Near(ground.ClosestPointOnPlane(Vector3(1, 9, 1)), Vector3(1, 2, 1)));

  float enter = 0;
  // The direction's length of 3 does not count: from y = 10 down to y = 2 is 8 units, not 8 / 3.
  EXPECT_TRUE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3(0, -3, 0)), enter));
  EXPECT_FLOAT_EQ(enter, 8);
  // The distance is written even when the result is false, so callers must test the return value
  // before using it.
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::up), enter));
  EXPECT_FLOAT_EQ(enter, -8);  // the plane lies behind
  EXPECT_FALSE(ground.Raycast(Ray(Vector3(0, 10, 0), Vector3::right), enter));
  EXPECT_EQ(enter, 0);  // parallel

  // The order of the points sets the facing: the cross product of the edges to the second and
  // third points, +z and +x, is +y. Swapping two points would flip the normal.
  Plane fromPoints(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
  EXPECT_TRUE(Near(fromPoints.normal, Vector3::up));
  EXPECT_TRUE(Near(fromPoints.flipped().normal, Vector3::down));
}

TEST(RayTest, DirectionIsNormalised) {
  Ray ray(Vector3(1, 1, 1), Vector3(0, 0, 5));
  EXPECT_TRUE(Near(ray.direction(), Vector3::forward));
  EXPECT_TRUE(Near(ray.GetPoint(2), Vector3(1, 1, 3)));
  ray.SetDirection(Vector3(-4, 0, 0));
  EXPECT_TRUE(Near(ray.GetPoint(1), Vector3(0, 1, 1)));
}

}  // namespace
}  // namespace engine
