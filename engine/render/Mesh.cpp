/*
 * Keeps a mesh's arrays behind setters that raise a version, builds the basic shapes and reads OBJ
 * text. Bounds and closedness are worked out on demand and stored with the version they belong to,
 * so a change of any array makes them stale without further bookkeeping. The shape builders fill
 * parallel arrays of positions, normals and texture coordinates plus an index list, and hand them
 * to Build; some first put the triangles through WindByNormals. Load fetches a text and leaves the
 * reading to ParseObj, which fills a mesh through the same setters.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>

#include "engine/io/Resources.h"
#include "engine/math/Mathf.h"

namespace engine {

// The triangles are not checked again here, so after replacing the vertices with fewer, set
// triangles that fit them.
void Mesh::SetVertices(std::vector<Vector3> v) {
  vertices_ = std::move(v);
  ++version_;
}
void Mesh::SetNormals(std::vector<Vector3> n) {
  normals_ = std::move(n);
  ++version_;
}
void Mesh::SetUV(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  ++version_;
}
void Mesh::SetColors(std::vector<Color> c) {
  colors_ = std::move(c);
  ++version_;
}

// Indices are checked against the vertices held now, so the vertices have to be set first. All
// checks come before the move, which is why a refused list leaves the old triangles and the
// version as they were.
bool Mesh::SetTriangles(std::vector<std::uint32_t> indices) {
  if (indices.size() % 3 != 0) return false;
  for (std::uint32_t i : indices)
    if (i >= vertices_.size()) return false;
  triangles_ = std::move(indices);
  ++version_;
  return true;
}

// Sums the face vectors at each vertex and then normalizes. Only triangles that share an index are
// smoothed together; vertices at the same place with different indices keep separate normals.
void Mesh::RecalculateNormals() {
  std::vector<Vector3> n(vertices_.size(), Vector3::zero);
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const Vector3& a = vertices_[triangles_[i]];
    const Vector3& b = vertices_[triangles_[i + 1]];
    const Vector3& c = vertices_[triangles_[i + 2]];
    // Left unnormalized on purpose of weight: its length is twice the triangle's area, so large
    // faces count for more. A right triangle with legs 1 and 2 adds a vector of length 2.
    const Vector3 face = Vector3::Cross(b - a, c - a);
    for (int k = 0; k < 3; ++k) n[triangles_[i + static_cast<std::size_t>(k)]] += face;
  }
  for (Vector3& v : n) v = v.normalized();
  SetNormals(std::move(n));
}

namespace {
// The sign of the summed corner triple products of a mesh whose front faces look outwards, with
// the front winding anticlockwise on the screen.
constexpr double kOutwardVolumeSign = -1.0;
}  // namespace

// Welds the corners, checks that the directed edges pair up, then checks by signed volume which
// way the faces look. A cube of 24 vertices welds to 8 places, and its 12 triangles give 36
// directed edges, each met once and each with its reverse. The answer is stored per version; since
// it is set to false up front, every early return below leaves a valid stored answer.
bool Mesh::closed() const {
  if (closedVersion_ == version_) return closed_;
  closedVersion_ = version_;
  closed_ = false;
  if (triangles_.empty()) return false;
  // Corners welded by position (a seam of texture coordinates or normals splits them), to a grid
  // fine against the mesh's size and coarse against rounding (a sphere's seam and poles are
  // computed twice through sines). A point that falls either side of a grid line only makes the
  // mesh count as open: both sides are then drawn.
  struct Key {
    std::int64_t x, y, z;
    bool operator==(const Key&) const = default;
  };
  // Collisions only cost time, as Key's equality decides whether two places are the same.
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return (static_cast<std::size_t>(k.x) * 73856093u) ^ (static_cast<std::size_t>(k.y) * 19349663u) ^
             (static_cast<std::size_t>(k.z) * 83492791u);
    }
  };
  const Vector3 size = bounds().size();
  // The lower limit keeps the cell size above zero when all vertices lie at one point, as the
  // coordinates are divided by it.
  const float extent = std::max({size.x, size.y, size.z, 1e-6f});
  const double cell = static_cast<double>(extent) * 1e-5;
  // For a mesh of extent 1 the cell is 0.00001. A sphere's pole that comes out some 0.00000004 off
  // the axis is then 0.004 cells away and rounds to 0.
  auto bits = [cell](float f) { return static_cast<std::int64_t>(std::llround(static_cast<double>(f) / cell)); };
  std::unordered_map<Key, std::uint32_t, KeyHash> places;
  places.reserve(vertices_.size());
  std::vector<std::uint32_t> place(vertices_.size());
  for (std::size_t i = 0; i < vertices_.size(); ++i) {
    const Vector3& v = vertices_[i];
    // The number of places so far is the id for a new one, giving 0, 1, 2 and so on; a place
    // already known returns its first id and ignores the new one.
    place[i] = places.try_emplace(Key{bits(v.x), bits(v.y), bits(v.z)}, static_cast<std::uint32_t>(places.size()))
                   .first->second;
  }
  // Each directed edge once, and its reverse once. Triangles that collapse to a line or a point
  // once welded (at a pole) enclose nothing and are passed over.
  std::unordered_map<std::uint64_t, int> edges;
  edges.reserve(triangles_.size());
  double volume = 0;
  // Packs the start of the edge into the high half and its end into the low half, so an edge and
  // its reverse have different keys.
  auto edge = [](std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; };
  for (std::size_t t = 0; t + 2 < triangles_.size(); t += 3) {
    const std::uint32_t a = place[triangles_[t]], b = place[triangles_[t + 1]], c = place[triangles_[t + 2]];
    if (a == b || b == c || c == a) continue;
    for (std::uint64_t e : {edge(a, b), edge(b, c), edge(c, a)})
      if (++edges[e] > 1) return false;
    const Vector3& pa = vertices_[triangles_[t]];
    const Vector3& pb = vertices_[triangles_[t + 1]];
    const Vector3& pc = vertices_[triangles_[t + 2]];
    // Each term is six times the signed volume of the tetrahedron from the origin to the triangle.
    // Over a closed surface the sum does not depend on where the origin lies, and only its sign is
    // used: the cube of side 1 gives -6, which the sign constant turns positive.
    volume += static_cast<double>(Vector3::Dot(pa, Vector3::Cross(pb, pc)));
  }
  if (edges.empty()) return false;
  // Swapping the halves gives the reverse edge. One without its reverse is a rim, like the four
  // outer edges of a quad.
  for (const auto& [e, count] : edges)
    if (edges.find((e << 32) | (e >> 32)) == edges.end()) return false;
  // Turned inside out (its front faces look inwards), its back faces are the ones seen.
  closed_ = volume * kOutwardVolumeSign > 0;
  return closed_;
}

// Recomputed when the version has moved on, even if only normals or colours changed. The stored
// version starts at a value that a new mesh's version 0 does not equal, so the first call
// computes. A mesh without vertices gets a default Bounds.
Bounds Mesh::bounds() const {
  if (boundsVersion_ == version_) return bounds_;
  boundsVersion_ = version_;
  bounds_ = Bounds();
  if (vertices_.empty()) return bounds_;
  // Starting from a real vertex rather than from zero keeps the origin out of the box of a mesh
  // that lies away from it.
  Vector3 lo = vertices_[0], hi = vertices_[0];
  for (const Vector3& v : vertices_) {
    lo = Vector3(std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z));
    hi = Vector3(std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z));
  }
  bounds_ = Bounds((lo + hi) * 0.5f, hi - lo);
  return bounds_;
}

// Empties the geometry only; the name and the coarser level stay.
void Mesh::Clear() {
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  ++version_;
}

namespace {

// One face of a box or a flat shape: four corners counter-clockwise seen from the front.
void AddFace(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv, std::vector<std::uint32_t>& t,
             Vector3 origin, Vector3 right, Vector3 up, Vector3 normal) {
  // Indices count from the vertices already present, so faces can be added one after another to
  // the same arrays. Each face gets four vertices of its own, which keeps the edges between faces
  // sharp. The right and up vectors are whole sides, not unit directions.
  const auto base = static_cast<std::uint32_t>(v.size());
  v.insert(v.end(), {origin, origin + right, origin + right + up, origin + up});
  n.insert(n.end(), {normal, normal, normal, normal});
  uv.insert(uv.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)});
  t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

MeshPtr Build(std::string_view name, std::vector<Vector3> v, std::vector<Vector3> n, std::vector<Vector2> uv,
              std::vector<std::uint32_t> t) {
  auto mesh = std::make_shared<Mesh>(name);
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetUV(std::move(uv));
  // Must follow SetVertices: on a mesh still without vertices any index would be out of range and
  // the list refused.
  mesh->SetTriangles(std::move(t));
  return mesh;
}

}  // namespace

// Lays out rings + 1 rows from the top pole to the bottom one, each of segments + 1 vertices. The
// last vertex of a row lies on the first but has u = 1 instead of 0, so the texture does not run
// backwards across the seam. With 24 segments and 16 rings that is 25 × 17 = 425 vertices and 768
// triangles.
MeshPtr Mesh::CreateSphere(int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> t;
  for (int r = 0; r <= rings; ++r) {
    const float phi = Mathf::PI * static_cast<float>(r) / static_cast<float>(rings);
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 dir(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      v.push_back(dir * 0.5f);
      n.push_back(dir);
      uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments), 1.0f - static_cast<float>(r) / static_cast<float>(rings));
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r)
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
      // Vertex a is in this row and b straight below it in the next. With 24 segments a row is 25
      // long, so r = 1 and s = 2 give a = 27 and b = 52. In the pole rows one triangle of each
      // pair collapses to a line, which closed() passes over.
      const std::uint32_t a = r * row + s, b = a + row;
      t.insert(t.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  MeshPtr mesh = Build("Sphere", std::move(v), std::move(n), std::move(uv), std::move(t));
  // Builds the whole chain by recursion: 24 × 16 brings 12 × 8, which brings 6 × 4, where it ends
  // because 6 is below 12.
  if (segments >= 12) mesh->SetCoarser(CreateSphere(segments / 2, std::max(4, rings / 2)));
  return mesh;
}

namespace {

// The engine's winding: seen from the side its normal points to, a face's corners run clockwise.
// Shapes built from rings set their triangles that way from the vertex normals.
void WindByNormals(const std::vector<Vector3>& v, const std::vector<Vector3>& n, std::vector<std::uint32_t>& t) {
  // A triangle whose cross product points to the side of its summed normals gets two corners
  // swapped. In a cylinder the caps are listed in the same order, x towards z, whose cross product
  // points down: the top cap stays as it is and the bottom one is turned. A collapsed triangle
  // gives zero and is left alone.
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    if (Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]) > 0) std::swap(t[i + 1], t[i + 2]);
  }
}

// A ring of vertices at height y and radius r, with one normal for all (or the radial one).
void Ring(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv, int segments, float y, float r,
          float vCoord, const Vector3* normal, float normalY = 0) {
  // One vertex more than there are segments, so that the seam has both u = 0 and u = 1. JoinRings
  // counts on this length.
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    const Vector3 dir(std::cos(a), 0, std::sin(a));
    v.emplace_back(dir.x * r, y, dir.z * r);
    // A given normal is used for the whole ring; otherwise it points outwards from the axis,
    // tilted up by normalY.
    n.push_back(normal ? *normal : Vector3(dir.x, normalY, dir.z).normalized());
    uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments), vCoord);
  }
}

// Takes the index of each ring's first vertex and fills the band between them with two triangles
// per segment. The order of corners is not settled here, so callers run WindByNormals afterwards.
void JoinRings(std::vector<std::uint32_t>& t, std::uint32_t lower, std::uint32_t upper, int segments) {
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
    t.insert(t.end(), {lower + s, upper + s, lower + s + 1, lower + s + 1, upper + s, upper + s + 1});
}

// A flat disc closing a ring: its centre, then its rim.
void Cap(std::vector<Vector3>& v, std::vector<Vector3>& n, std::vector<Vector2>& uv, std::vector<std::uint32_t>& t,
         int segments, float y, float r, const Vector3& normal) {
  // The disc has its own rim rather than the side's vertices, because its normals differ and the
  // edge must stay sharp.
  const auto centre = static_cast<std::uint32_t>(v.size());
  v.emplace_back(0, y, 0);
  n.push_back(normal);
  uv.emplace_back(0.5f, 0.5f);
  for (int s = 0; s <= segments; ++s) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
    v.emplace_back(std::cos(a) * r, y, std::sin(a) * r);
    n.push_back(normal);
    // Maps the disc to the circle inscribed in the texture: the rim at angle 0 reads (1, 0.5).
    uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
  }
  // The repeated last rim vertex saves a wrap-around: for the last segment, centre + 2 + s is
  // exactly that vertex.
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) t.insert(t.end(), {centre, centre + 1 + s, centre + 2 + s});
}

}  // namespace

MeshPtr Mesh::CreateCylinder(int segments) {
  segments = std::max(3, segments);
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> t;
  Ring(v, n, uv, segments, -0.5f, 0.5f, 0, nullptr);
  Ring(v, n, uv, segments, 0.5f, 0.5f, 1, nullptr);
  // The lower ring starts at 0 and the upper one right behind its segments + 1 vertices. These
  // starts hold only while the two rings are the first things added.
  JoinRings(t, 0, static_cast<std::uint32_t>(segments + 1), segments);
  Cap(v, n, uv, t, segments, 0.5f, 0.5f, Vector3(0, 1, 0));
  Cap(v, n, uv, t, segments, -0.5f, 0.5f, Vector3(0, -1, 0));
  // Has to come after the last triangle is added, as it settles the order of corners for sides and
  // caps alike.
  WindByNormals(v, n, t);
  return Build("Cylinder", std::move(v), std::move(n), std::move(uv), std::move(t));
}

MeshPtr Mesh::CreateCone(int segments) {
  segments = std::max(3, segments);
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> t;
  // The side's normals lean up by the slope (radius 0.5 over height 1).
  Ring(v, n, uv, segments, -0.5f, 0.5f, 0, nullptr, 0.5f);
  // The tip is a full ring of radius 0, not a single vertex, so each segment keeps its own normal
  // and u up to the point. One triangle of each pair collapses there.
  Ring(v, n, uv, segments, 0.5f, 0.0f, 1, nullptr, 0.5f);
  JoinRings(t, 0, static_cast<std::uint32_t>(segments + 1), segments);
  Cap(v, n, uv, t, segments, -0.5f, 0.5f, Vector3(0, -1, 0));
  WindByNormals(v, n, t);
  return Build("Cone", std::move(v), std::move(n), std::move(uv), std::move(t));
}

MeshPtr Mesh::CreateCapsule(int segments, int rings) {
  segments = std::max(3, segments);
  // Rounded down to an even number, 7 to 6 for instance, so that one ring falls exactly on the
  // equator where the sphere is split.
  rings = std::max(2, rings / 2 * 2);
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> t;
  // A sphere split at its equator, its halves half a unit above and below.
  for (int r = 0; r <= rings + 1; ++r) {
    // The equator is laid twice, once for each half. With 4 rings the rows 0 to 5 use k = 0, 1, 2,
    // 2, 3, 4; rows 2 and 3 have the same outline, lifted to 0.5 and -0.5, and the band between
    // them is the straight wall.
    const int k = r <= rings / 2 ? r : r - 1;
    const float phi = Mathf::PI * static_cast<float>(k) / static_cast<float>(rings);
    const float lift = r <= rings / 2 ? 0.5f : -0.5f;
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
      const Vector3 dir(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      v.push_back(dir * 0.5f + Vector3(0, lift, 0));
      n.push_back(dir);
      // Spread evenly by row, not by length, so the wall gets the same share of the texture's
      // height as any other band.
      uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments), 1.0f - static_cast<float>(r) / static_cast<float>(rings + 1));
    }
  }
  const auto row = static_cast<std::uint32_t>(segments + 1);
  // Rows run from the top down here, so the ring passed as lower is the higher one. That does no
  // harm, as WindByNormals sets the order next.
  for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings + 1); ++r) JoinRings(t, r * row, (r + 1) * row, segments);
  WindByNormals(v, n, t);
  MeshPtr mesh = Build("Capsule", std::move(v), std::move(n), std::move(uv), std::move(t));
  if (segments >= 12) mesh->SetCoarser(CreateCapsule(segments / 2, std::max(2, rings / 2)));
  return mesh;
}

// Radius 0 gives flat faces with sharp edges. The faces share no vertices, so each one's indices
// start from its own base.
MeshPtr Mesh::CreateRoundedBox(float radius, int segments) {
  const float r = Mathf::Clamp(radius, 0.0f, 0.5f);
  segments = std::max(1, segments);
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> t;
  // Each face a grid, its points pulled onto a box of rounded edges: the point's nearest point of
  // the inner box, plus the radius along the way out.
  const Vector3 axes[6][3] = {{{1, 0, 0}, {0, 1, 0}, {0, 0, -1}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                              {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}},  {{0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
                              {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}};
  const int cells = segments * 2 + 2;  // rounded bands at both edges, the flat middle between
  auto coord = [&](int i) {
    // Grid lines: the edge band in `segments` steps, then the flat part in one.
    if (i <= segments) return -0.5f + r * static_cast<float>(i) / static_cast<float>(segments);
    if (i == segments + 1) return 0.5f - r;
    return 0.5f - r + r * static_cast<float>(i - segments - 1) / static_cast<float>(segments);
  };
  for (const auto& f : axes) {
    const auto base = static_cast<std::uint32_t>(v.size());
    for (int j = 0; j <= cells; ++j)
      for (int i = 0; i <= cells; ++i) {
        const float a = coord(i), b = coord(j);
        const Vector3 p = f[0] * a + f[1] * b + f[2] * 0.5f;
        // The inner box is smaller by the radius on every side. With radius 0.1 the face corner
        // (-0.5, -0.5, -0.5) has its nearest inner point at -0.4 on each axis, and moving 0.1 out
        // along the diagonal puts it at about -0.458 on each.
        const Vector3 inner(Mathf::Clamp(p.x, -0.5f + r, 0.5f - r), Mathf::Clamp(p.y, -0.5f + r, 0.5f - r),
                            Mathf::Clamp(p.z, -0.5f + r, 0.5f - r));
        Vector3 out = p - inner;
        // With no radius the point lies on the inner box and has no way out to normalize, so the
        // face's own direction stands in.
        out = out.sqrMagnitude() > 1e-12f ? out.normalized() : f[2];
        v.push_back(r > 0 ? inner + out * r : p);
        n.push_back(r > 0 ? out : f[2]);
        uv.emplace_back(a + 0.5f, b + 0.5f);
      }
    const auto row = static_cast<std::uint32_t>(cells + 1);
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(cells); ++j)
      for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cells); ++i) {
        const std::uint32_t q = base + j * row + i;
        t.insert(t.end(), {q, q + 1, q + row + 1, q, q + row + 1, q + row});
      }
  }
  WindByNormals(v, n, t);
  return Build("RoundedBox", std::move(v), std::move(n), std::move(uv), std::move(t));
}

// The flat shapes are put together by AddFace, with their normals and corner order given here and
// no WindByNormals pass.
MeshPtr Mesh::CreatePrimitive(PrimitiveType type) {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> t;
  switch (type) {
    case PrimitiveType::Sphere:
      return CreateSphere(24, 16);
    case PrimitiveType::Cube: {
      const float h = 0.5f;
      AddFace(v, n, uv, t, {-h, -h, -h}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
      AddFace(v, n, uv, t, {h, -h, h}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1});
      AddFace(v, n, uv, t, {h, -h, -h}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0});
      AddFace(v, n, uv, t, {-h, -h, h}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0});
      AddFace(v, n, uv, t, {-h, h, -h}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
      AddFace(v, n, uv, t, {-h, -h, h}, {1, 0, 0}, {0, 0, -1}, {0, -1, 0});
      return Build("Cube", std::move(v), std::move(n), std::move(uv), std::move(t));
    }
    case PrimitiveType::Plane:
      AddFace(v, n, uv, t, {-5, 0, -5}, {0, 0, 10}, {10, 0, 0}, {0, 1, 0});
      return Build("Plane", std::move(v), std::move(n), std::move(uv), std::move(t));
    case PrimitiveType::Quad:
      AddFace(v, n, uv, t, {-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
      return Build("Quad", std::move(v), std::move(n), std::move(uv), std::move(t));
  }
  // Reached only by a value that is none of the enumerators; the caller gets an empty mesh rather
  // than null.
  return std::make_shared<Mesh>();
}

namespace {

bool ParseFloat(std::string_view& rest, float& out) {
  while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
  // Reads one number at the front and moves past it, so repeated calls walk along a line.
  // from_chars ignores the locale, so the decimal sign is always a point, and it takes no leading
  // plus. It can read inf and nan, which the finite check turns down.
  auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), out);
  if (ec != std::errc() || !std::isfinite(out)) return false;
  rest.remove_prefix(static_cast<std::size_t>(p - rest.data()));
  return true;
}

// A 1-based index, negative from the end; -1 when absent; false when malformed or out of range.
bool ParseIndex(std::string_view s, std::size_t count, long& out) {
  // An absent index is a success with -1, so a caller that needs the index has to check for the
  // empty text itself.
  if (s.empty()) {
    out = -1;
    return true;
  }
  long value = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be used up, and 0 is refused because OBJ counts from 1.
  if (ec != std::errc() || p != s.data() + s.size() || value == 0) return false;
  const long n = static_cast<long>(count);
  // With 5 entries, 2 becomes 1 and -1 becomes 4, while 6 gives 5 and -6 gives -1, both refused by
  // the range check.
  out = value > 0 ? value - 1 : n + value;
  return out >= 0 && out < n;
}

}  // namespace

// Reads line by line, gathering positions, texture coordinates and normals in lists of their own,
// and copies from them into the mesh's arrays at each face corner. A face can therefore refer only
// to entries on earlier lines, and a negative index counts back from the latest one so far. A text
// without faces gives an empty mesh, not an error.
std::optional<MeshPtr> Mesh::ParseObj(std::string_view text, std::string* error) {
  std::vector<Vector3> positions, normalsIn;
  std::vector<Vector2> uvIn;
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> t;
  bool anyNormal = false, anyUv = false;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) -> std::optional<MeshPtr> {
    if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
    return std::nullopt;
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view key = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space);
    if (key == "v" || key == "vn") {
      Vector3 p;
      // Anything after the needed numbers, such as a fourth coordinate, is ignored.
      if (!ParseFloat(rest, p.x) || !ParseFloat(rest, p.y) || !ParseFloat(rest, p.z)) return fail("expected three numbers");
      (key == "v" ? positions : normalsIn).push_back(p);
    } else if (key == "vt") {
      Vector2 p;
      if (!ParseFloat(rest, p.x) || !ParseFloat(rest, p.y)) return fail("expected two numbers");
      uvIn.push_back(p);
    } else if (key == "f") {
      std::vector<std::uint32_t> corners;
      while (true) {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        if (rest.empty()) break;
        const std::size_t stop = rest.find_first_of(" \t");
        std::string_view corner = rest.substr(0, stop);
        rest = stop == std::string_view::npos ? std::string_view() : rest.substr(stop);
        std::string_view parts[3];
        // Splits a corner into position, texture coordinate and normal: 7/2/5 gives all three,
        // 7//5 leaves the middle one empty, and 7 alone leaves the last two empty.
        for (int k = 0; k < 3; ++k) {
          const std::size_t slash = corner.find('/');
          parts[k] = corner.substr(0, slash);
          corner = slash == std::string_view::npos ? std::string_view() : corner.substr(slash + 1);
        }
        long pi = -1, ti = -1, ni = -1;
        if (parts[0].empty() || !ParseIndex(parts[0], positions.size(), pi) || !ParseIndex(parts[1], uvIn.size(), ti) ||
            !ParseIndex(parts[2], normalsIn.size(), ni))
          return fail("bad face index");
        if (v.size() >= 0xFFFFFFF0u) return fail("too many vertices");
        // Every corner becomes a new vertex, as OBJ indexes its three lists separately while a
        // mesh has one index for all its arrays. Separate faces thus share no vertices.
        corners.push_back(static_cast<std::uint32_t>(v.size()));
        v.push_back(positions[static_cast<std::size_t>(pi)]);
        // Missing values are filled with zeros to keep the arrays one entry per vertex.
        uv.push_back(ti >= 0 ? uvIn[static_cast<std::size_t>(ti)] : Vector2::zero);
        n.push_back(ni >= 0 ? normalsIn[static_cast<std::size_t>(ni)] : Vector3::zero);
        anyUv |= ti >= 0;
        anyNormal |= ni >= 0;
      }
      if (corners.size() < 3) return fail("a face needs three corners");
      // Fans the polygon from its first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3,
      // 4).
      for (std::size_t k = 1; k + 1 < corners.size(); ++k) t.insert(t.end(), {corners[0], corners[k], corners[k + 1]});
    }
  }
  auto mesh = std::make_shared<Mesh>("Mesh");
  mesh->SetVertices(std::move(v));
  if (anyUv) mesh->SetUV(std::move(uv));
  // Comes after the vertices, which the indices are checked against, and before
  // RecalculateNormals, which reads the triangles.
  mesh->SetTriangles(std::move(t));
  if (anyNormal) mesh->SetNormals(std::move(n));
  else mesh->RecalculateNormals();
  return mesh;
}

std::optional<MeshPtr> Mesh::Load(std::string_view resourcePath, std::string* error) {
  auto text = Resources::LoadText(resourcePath);
  if (!text) {
    if (error) *error = "no mesh at " + std::string(resourcePath);
    return std::nullopt;
  }
  auto mesh = ParseObj(*text, error);
  if (mesh) (*mesh)->SetName(resourcePath);
  else if (error) *error = std::string(resourcePath) + ", " + *error;
  return mesh;
}

}  // namespace engine
