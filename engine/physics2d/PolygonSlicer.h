#pragma once
// Cutting flat shapes: a polygon less a cutting shape, split into its connected pieces, each
// with its outline, area, centre and convex parts of at most eight corners (what a 2D collider
// takes). The boolean work is Clipper's, in integers: coordinates are multiplied by kClipScale
// and rounded, so results are exact at 1/kClipScale of a unit and the same on every machine.
// Pieces smaller than the minimum area (slivers along a cut) are dropped.
//
// Cutting shapes: a straight cut through two points (reaching as far as asked past both), a
// free-hand stroke of some width, a regular polygon about a point; and an explosion that parts a
// shape into wedges about a point.
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

using Outline = std::vector<Vector2>;

struct SlicePiece {
  Outline outline;                  // counter-clockwise
  std::vector<Outline> holes;        // clockwise
  std::vector<Outline> convexParts;  // counter-clockwise, 3 to 8 corners each
  float area = 0;
  Vector2 centroid;
};

namespace PolygonSlicer {

// Units of Clipper's integer grid per unit of the shapes.
inline constexpr double kClipScale = 1024.0;

// Twice the signed area over 2 (counter-clockwise positive) and the even-odd inside test.
float SignedArea(const Outline& polygon);
bool Contains(const Outline& polygon, Vector2 point);

// The subject less the cutters, as connected pieces, largest first. A piece may hold holes; its
// convex parts then cover it without them.
std::vector<SlicePiece> Subtract(const Outline& subject, const std::vector<Outline>& cutters, float minArea);
inline std::vector<SlicePiece> Subtract(const Outline& subject, const Outline& cutter, float minArea) {
  return Subtract(subject, std::vector<Outline>{cutter}, minArea);
}

// A band of the given width along the segment from a to b, lengthened by `extend` past both ends.
Outline LineCutter(Vector2 a, Vector2 b, float width, float extend);
// A band of the given width along a free-hand stroke (square ends), as one or more outlines;
// none for fewer than 2 points.
std::vector<Outline> StrokeCutter(const std::vector<Vector2>& stroke, float width);
// A regular polygon of `sides` corners at `radius` from the centre.
Outline RegularPolygon(Vector2 centre, float radius, int sides);

// The subject parted into `fragments` wedges about the point (equal angles, the first starting at
// `startDegrees`), each wedge's pieces kept.
std::vector<SlicePiece> Explode(const Outline& subject, Vector2 point, int fragments, float startDegrees,
                                float minArea);

// Convex parts of a simple polygon (any winding), each of at most eight corners.
std::vector<Outline> ConvexParts(const Outline& polygon);

// Gives the object one PolygonCollider2D per convex part of the piece, in the object's space
// with its origin at `origin` in the piece's space; returns how many.
int AddColliders(GameObject& object, const SlicePiece& piece, Vector2 origin, float density = 1);

}  // namespace PolygonSlicer

}  // namespace engine
