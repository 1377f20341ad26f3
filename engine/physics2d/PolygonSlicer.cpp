/*
 * Cuts polygon outlines into pieces with Clipper and turns those pieces into colliders. Subtract
 * and Explode convert float outlines to scaled integer paths, run one boolean operation or one per
 * wedge, and hand the resulting contour tree to Collect, which measures each piece, splits it into
 * convex parts and drops the small ones. LineCutter, StrokeCutter and RegularPolygon build
 * outlines that can serve as cutters. AddColliders comes last and uses only the convex parts. The
 * functions share no state, and a failed input gives an empty result.
 */
#include "engine/physics2d/PolygonSlicer.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"

namespace engine::PolygonSlicer {

namespace {

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

// Coordinates beyond this would leave Clipper's fast integer range; such points are clamped.
constexpr double kLimit = 1e9;

// A NaN or infinite coordinate becomes 0 rather than the limit, because neither clamping nor
// rounding gives a usable integer for NaN.
cInt ToInt(float v) {
  double d = static_cast<double>(v) * kClipScale;
  if (!std::isfinite(d)) d = 0;
  return static_cast<cInt>(std::llround(std::clamp(d, -kLimit * kClipScale, kLimit * kClipScale)));
}

Path ToPath(const Outline& o) {
  Path p;
  p.reserve(o.size());
  for (const Vector2& v : o) p.emplace_back(ToInt(v.x), ToInt(v.y));
  return p;
}

Outline FromPath(const Path& p) {
  Outline o;
  o.reserve(p.size());
  for (const IntPoint& q : p)
    o.emplace_back(static_cast<float>(static_cast<double>(q.X) / kClipScale), static_cast<float>(static_cast<double>(q.Y) / kClipScale));
  return o;
}

// Twice the signed area of the triangle o, a, b: positive for a counter-clockwise turn, zero when
// the points are in line. (0,0), (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Turns the outline counter-clockwise first, so the area is never negative, then sums edge cross
// products for area and centroid. For the unit square a is 2 and cx is 3, so the area is 1 and the
// centroid's x is 3 / (3 * 2) = 0.5. With zero area the centroid keeps its default.
SlicePiece MakePiece(Outline outline) {
  SlicePiece piece;
  if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  double a = 0, cx = 0, cy = 0;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 p = outline[i], q = outline[(i + 1) % n];
    const double c = static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    a += c;
    cx += (p.x + q.x) * c;
    cy += (p.y + q.y) * c;
  }
  piece.area = static_cast<float>(a * 0.5);
  if (a != 0) piece.centroid = Vector2(static_cast<float>(cx / (3 * a)), static_cast<float>(cy / (3 * a)));
  piece.outline = std::move(outline);
  piece.convexParts = ConvexParts(piece.outline);
  return piece;
}

// The result is a tree rather than a flat list because Collect and PartsWithHoles need to know
// which holes belong to which outer contour.
void Execute(const Paths& subject, const Paths& clip, ClipperLib::ClipType type, ClipperLib::PolyTree& tree) {
  ClipperLib::Clipper c;
  c.AddPaths(subject, ClipperLib::ptSubject, true);
  c.AddPaths(clip, ClipperLib::ptClip, true);
  c.Execute(type, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
}

Path Rect(cInt x0, cInt y0, cInt x1, cInt y1) { return Path{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Convex parts of a contour with holes: the shape is parted by a vertical line through the middle
// of its first hole, and each side's contours taken in turn.
void PartsWithHoles(const Paths& shape, int depth, std::vector<Outline>& parts) {
  const Path& outer = shape[0];
  // The first path is the outer contour and the rest are its holes. Past the depth cap the outer
  // contour is split as if it had no holes, which bounds the recursion.
  if (shape.size() == 1 || depth > 24) {
    for (Outline& part : ConvexParts(FromPath(outer))) parts.push_back(std::move(part));
    return;
  }
  cInt minX = outer[0].X, maxX = minX, minY = outer[0].Y, maxY = minY;
  for (const IntPoint& q : outer) {
    minX = std::min(minX, q.X), maxX = std::max(maxX, q.X);
    minY = std::min(minY, q.Y), maxY = std::max(maxY, q.Y);
  }
  cInt hx0 = shape[1][0].X, hx1 = hx0;
  for (const IntPoint& q : shape[1]) hx0 = std::min(hx0, q.X), hx1 = std::max(hx1, q.X);
  // A cut through the hole makes it a notch in the edge of both halves, so neither half has it as
  // a hole any more. A hole from x 4 to 8 is cut at 6.
  const cInt mid = hx0 + (hx1 - hx0) / 2;
  // The rectangles reach one unit past the bounds, so only their common side at mid cuts the
  // shape, and the halves meet without a gap.
  for (const Path& side : {Rect(minX - 1, minY - 1, mid, maxY + 1), Rect(mid, minY - 1, maxX + 1, maxY + 1)}) {
    ClipperLib::PolyTree tree;
    Execute(shape, Paths{side}, ClipperLib::ctIntersection, tree);
    std::vector<const ClipperLib::PolyNode*> outers;
    for (const ClipperLib::PolyNode* n = tree.GetFirst(); n; n = n->GetNext())
      if (!n->IsHole()) outers.push_back(n);
    for (const ClipperLib::PolyNode* n : outers) {
      Paths sub{n->Contour};
      for (const ClipperLib::PolyNode* h : n->Childs) sub.push_back(h->Contour);
      PartsWithHoles(sub, depth + 1, parts);
    }
  }
}

// Each outer contour of the tree, with its holes, is one piece; islands inside holes are pieces
// of their own.
void Collect(const ClipperLib::PolyNode& node, float minArea, std::vector<SlicePiece>& out) {
  // The node is either the tree's root or a hole; the outer contours are direct children of both.
  for (const ClipperLib::PolyNode* child : node.Childs) {
    if (child->IsHole()) continue;
    SlicePiece piece = MakePiece(FromPath(child->Contour));
    if (child->ChildCount() > 0) {
      Paths shape{child->Contour};
      // Holes are taken out as negative weights. An area of 16 centred at x 2, less a hole of 4
      // centred at x 1, leaves 12 centred at (32 - 4) / 12, about 2.33.
      double cx = piece.centroid.x * piece.area, cy = piece.centroid.y * piece.area, area = piece.area;
      for (const ClipperLib::PolyNode* hole : child->Childs) {
        shape.push_back(hole->Contour);
        Outline h = FromPath(hole->Contour);
        // Stored holes run clockwise, opposite to the outline. MakePiece turns its own copy back,
        // so the area subtracted below is positive.
        if (SignedArea(h) > 0) std::reverse(h.begin(), h.end());
        const SlicePiece cut = MakePiece(h);
        area -= cut.area;
        cx -= cut.centroid.x * cut.area;
        cy -= cut.centroid.y * cut.area;
        piece.holes.push_back(std::move(h));
      }
      piece.area = static_cast<float>(area);
      if (area > 0) piece.centroid = Vector2(static_cast<float>(cx / area), static_cast<float>(cy / area));
      // MakePiece split the outer contour alone, so its parts cover the holes and must be
      // replaced.
      piece.convexParts.clear();
      PartsWithHoles(shape, 0, piece.convexParts);
    }
    if (piece.area >= minArea && !piece.convexParts.empty()) out.push_back(std::move(piece));
    // Islands are visited even when the piece around them was too small to keep.
    for (const ClipperLib::PolyNode* hole : child->Childs) Collect(*hole, minArea, out);
  }
}

// Largest first; the stable sort keeps pieces of equal area in the order they were found.
std::vector<SlicePiece> Sorted(std::vector<SlicePiece> pieces) {
  std::stable_sort(pieces.begin(), pieces.end(), [](const SlicePiece& a, const SlicePiece& b) { return a.area > b.area; });
  return pieces;
}

// Expects counter-clockwise order; corners in a straight line pass.
bool Convex(const Outline& poly) {
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i)
    if (Cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < 0) return false;
  return true;
}

}  // namespace

float SignedArea(const Outline& polygon) {
  double a = 0;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 p = polygon[i], q = polygon[(i + 1) % n];
    a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
  }
  return static_cast<float>(a * 0.5);
}

// Counts the edges crossed by a ray towards +x; an odd count means inside. The uneven comparison
// of heights counts a corner at the ray's height once, and skips level edges, which would divide
// by zero.
bool Contains(const Outline& polygon, Vector2 point) {
  bool inside = false;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Cutters with fewer than three corners are ignored, so the empty outline of a failed LineCutter
// cuts nothing.
std::vector<SlicePiece> Subtract(const Outline& subject, const std::vector<Outline>& cutters, float minArea) {
  Paths clip;
  for (const Outline& c : cutters)
    if (c.size() >= 3) clip.push_back(ToPath(c));
  ClipperLib::PolyTree tree;
  Execute(Paths{ToPath(subject)}, clip, ClipperLib::ctDifference, tree);
  std::vector<SlicePiece> out;
  Collect(tree, minArea, out);
  return Sorted(std::move(out));
}

// A rectangle around the line, lengthened by extend at both ends. From (0,0) to (4,0) with width 1
// and extend 1 it spans x -1 to 5 and y -0.5 to 0.5.
Outline LineCutter(Vector2 a, Vector2 b, float width, float extend) {
  const Vector2 d = b - a;
  const float len = d.magnitude();
  // The negated comparisons also refuse NaN.
  if (!(len > 0) || !(width > 0) || !std::isfinite(len)) return {};
  const Vector2 u = d / len;
  const Vector2 n(-u.y * width * 0.5f, u.x * width * 0.5f);
  const Vector2 s = a - u * extend, e = b + u * extend;
  return {s - n, e - n, e + n, s + n};
}

// A stroke that closes into a ring yields an outer and an inner outline wound in opposite
// directions. Pass them to Subtract together: their windings cancel inside the ring, which stays
// uncut.
std::vector<Outline> StrokeCutter(const std::vector<Vector2>& stroke, float width) {
  if (stroke.size() < 2 || !(width > 0)) return {};
  ClipperLib::ClipperOffset offset;
  offset.AddPath(ToPath(stroke), ClipperLib::jtSquare, ClipperLib::etOpenButt);
  Paths solution;
  offset.Execute(solution, static_cast<double>(width) * 0.5 * kClipScale);
  std::vector<Outline> out;
  for (const Path& p : solution) out.push_back(FromPath(p));
  return out;
}

Outline RegularPolygon(Vector2 centre, float radius, int sides) {
  Outline out;
  if (sides < 3 || !(radius > 0)) return out;
  for (int i = 0; i < sides; ++i) {
    const double a = 2 * M_PI * i / sides;
    out.emplace_back(centre.x + radius * static_cast<float>(std::cos(a)), centre.y + radius * static_cast<float>(std::sin(a)));
  }
  return out;
}

std::vector<SlicePiece> Explode(const Outline& subject, Vector2 point, int fragments, float startDegrees, float minArea) {
  fragments = std::clamp(fragments, 1, 64);
  float reach = 1;
  for (const Vector2& v : subject) reach = std::max(reach, (v - point).magnitude());
  // A wedge's outer edges are chords, which pass nearer to the point than its corners. With two
  // fragments each chord spans 90 degrees and comes as near as 0.71 of reach, so doubling keeps
  // the whole subject covered.
  reach *= 2;
  std::vector<SlicePiece> out;
  const Path whole = ToPath(subject);
  for (int i = 0; i < fragments; ++i) {
    Outline wedge{point};
    // Three corners per wedge keep even a half turn convex enough for the intersection.
    for (int k = 0; k <= 2; ++k) {
      const double deg = startDegrees + 360.0 * (i + k * 0.5) / fragments;
      const double a = deg * M_PI / 180.0;
      wedge.emplace_back(point.x + reach * static_cast<float>(std::cos(a)), point.y + reach * static_cast<float>(std::sin(a)));
    }
    // A single wedge would have corners at 0, 180 and 360 degrees and enclose nothing, so a square
    // stands in.
    if (fragments == 1) wedge = {point + Vector2(-reach, -reach), point + Vector2(reach, -reach), point + Vector2(reach, reach), point + Vector2(-reach, reach)};
    ClipperLib::PolyTree tree;
    Execute(Paths{whole}, Paths{ToPath(wedge)}, ClipperLib::ctIntersection, tree);
    // A wedge may cut a concave subject into several pieces or miss it, so the count can differ
    // from fragments.
    Collect(tree, minArea, out);
  }
  return Sorted(std::move(out));
}

// Cuts the polygon into triangles, then joins them into larger convex parts. Fewer than three
// corners, or no area, gives no parts.
std::vector<Outline> ConvexParts(const Outline& polygon) {
  std::vector<Outline> parts;
  Outline poly = polygon;
  if (poly.size() < 3) return parts;
  if (SignedArea(poly) < 0) std::reverse(poly.begin(), poly.end());
  // Ear clipping into triangles...
  std::vector<Outline> tris;
  std::vector<std::size_t> idx(poly.size());
  for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::size_t guard = 0, start = 0;
  while (idx.size() > 3 && guard++ < poly.size() * poly.size()) {
    bool clipped = false;
    // The search goes on from the last ear: neighbours of a cut ear are the likeliest next ones.
    for (std::size_t k = 0; k < idx.size(); ++k) {
      const std::size_t i = (start + k) % idx.size();
      start = i;
      const std::size_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      const Vector2 a = poly[ia], b = poly[ib], c = poly[ic];
      const float turn = Cross(a, b, c);
      if (turn < 0) continue;  // a reflex corner
      if (turn == 0) {  // a straight corner: drop it
        idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
        clipped = true;
        break;
      }
      bool empty = true;
      for (std::size_t j : idx) {
        if (j == ia || j == ib || j == ic) continue;
        const Vector2 p = poly[j];
        // Points on the triangle's border count as inside, so an ear that touches another corner
        // is refused.
        if (Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      tris.push_back({a, b, c});
      idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple: keep what was found
  }
  if (idx.size() == 3 && Cross(poly[idx[0]], poly[idx[1]], poly[idx[2]]) > 0) tris.push_back({poly[idx[0]], poly[idx[1]], poly[idx[2]]});
  // ...then neighbours merged while the union stays convex and within eight corners.
  parts = std::move(tris);
  // Greedy: each part takes in later neighbours while it can, then the next part's turn.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    bool merged = true;
    while (merged) {
      merged = false;
      for (std::size_t j = i + 1; j < parts.size() && !merged; ++j) {
        Outline& A = parts[i];
        const Outline& B = parts[j];
        // The two shared corners count once: two triangles make 3 + 3 - 2 = 4 corners.
        if (A.size() + B.size() - 2 > 8) continue;
        // A shared edge: A has p->q, B has q->p.
        for (std::size_t ai = 0; ai < A.size() && !merged; ++ai) {
          const Vector2 p = A[ai], q = A[(ai + 1) % A.size()];
          for (std::size_t bi = 0; bi < B.size(); ++bi) {
            // Exact comparison works because the corners are unchanged copies from poly. Both
            // parts run counter-clockwise, so a shared edge appears reversed in the other.
            if (!(B[bi] == q && B[(bi + 1) % B.size()] == p)) continue;
            Outline joined;
            // A up to p, then B's corners other than q and p, then the rest of A from q, which
            // keeps the order counter-clockwise.
            for (std::size_t k = 0; k <= ai; ++k) joined.push_back(A[k]);
            for (std::size_t k = 2; k < B.size(); ++k) joined.push_back(B[(bi + k) % B.size()]);
            for (std::size_t k = ai + 1; k < A.size(); ++k) joined.push_back(A[k]);
            if (Convex(joined)) {
              A = std::move(joined);
              // B refers into parts and must not be used after this; A stays valid because i is
              // less than j.
              parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(j));
              merged = true;
            }
            break;
          }
        }
      }
    }
  }
  return parts;
}

// Adds one collider per convex part and returns how many. Origin is the point of the outline's
// space that becomes the object's local zero; only that offset is removed, not rotation or scale.
int AddColliders(GameObject& object, const SlicePiece& piece, Vector2 origin, float density) {
  int made = 0;
  for (const Outline& part : piece.convexParts) {
    std::vector<Vector2> local;
    local.reserve(part.size());
    for (const Vector2& v : part) local.push_back(v - origin);
    auto* c = object.AddComponent<PolygonCollider2D>();
    c->SetPoints(std::move(local));
    c->SetDensity(density);
    ++made;
  }
  return made;
}

}  // namespace engine::PolygonSlicer
