#pragma once
// The part of the screen that a stack of rotated masks leaves open: a convex region given as the
// inner sides of up to kMaxEdges straight edges (a x + b y + c >= 0 in screen or target pixels).
// A mask whose rectangle is turned on the screen adds its four edges; one that stays axis-aligned
// adds none, as its screen box (a scissor rectangle) already clips exactly. Drawing cuts shapes
// along the edges, and hit tests ask Contains, so both clip alike.
//
// Plain values, no allocation: walks copy it or keep a few in a list of their own.
#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

struct OrientedClip {
  static constexpr int kMaxEdges = 16;  // four nested turned masks

  int count = 0;
  float a[kMaxEdges] = {};
  float b[kMaxEdges] = {};
  float c[kMaxEdges] = {};

  bool empty() const { return count == 0; }

  // Adds the edges of the quadrilateral with these corners in order (either winding); a shape
  // with no area closes the region. Past kMaxEdges the further edges are dropped (the region is
  // then only as tight as the masks it kept).
  void AddQuad(const Vector2 (&corners)[4]) {
    Vector2 centre = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    for (int i = 0; i < 4 && count < kMaxEdges; ++i) {
      const Vector2 p = corners[i], q = corners[(i + 1) % 4];
      float ea = -(q.y - p.y), eb = q.x - p.x;
      float ec = -(ea * p.x + eb * p.y);
      if (ea == 0 && eb == 0) ec = -1;  // no area: nothing is inside
      if (ea * centre.x + eb * centre.y + ec < 0) {
        ea = -ea;
        eb = -eb;
        ec = -ec;
      }
      a[count] = ea;
      b[count] = eb;
      c[count] = ec;
      ++count;
    }
  }

  // How far inside edge i the point lies, in the edge's own scale (negative: outside).
  float Side(int i, float x, float y) const { return a[i] * x + b[i] * y + c[i]; }

  // Edges count as inside, with a small tolerance scaled to each edge.
  bool Contains(Vector2 p) const {
    for (int i = 0; i < count; ++i) {
      const float scale = a[i] * a[i] + b[i] * b[i];
      const float s = Side(i, p.x, p.y);
      if (s < 0 && s * s > 1e-6f * scale) return false;
    }
    return true;
  }

  // Whether the mapping local -> screen of a rectangle turns it (or shears it) on the screen, so
  // that its screen box is not the rectangle itself.
  static bool Turned(Vector2 ax, Vector2 ay) {
    const float eps = 1e-4f * (ax.magnitude() + ay.magnitude());
    return !(std::abs(ax.y) <= eps && std::abs(ay.x) <= eps);
  }
};

}  // namespace engine
