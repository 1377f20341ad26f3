/*
 * Bakes triangle sources into a tiled Detour navigation mesh and answers nearest-point queries
 * over the meshes in use. Build gathers its input into one shared structure, bakes the tiles on a
 * few threads, hands their data to one Detour mesh, adds a query and a crowd, and then disables
 * the polygons no start point can reach. A baked mesh is searched by NavMesh once it has been
 * passed to AddNavMeshData. Meshes in use, area names and costs, and agent types live in one
 * process-wide state that is read and written without a lock, so callers must not change it from
 * one thread while another uses it.
 */
#include "engine/nav/NavMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Areas that can have a name and a cost; fewer can be baked, see kBakeableAreas.
constexpr int kAreaCount = 32;
// The limit applies to each baked mesh, since each has its own crowd.
constexpr int kMaxCrowdAgents = 512;

// An empty name marks a slot without a name, which GetAreaFromName skips.
struct AreaSlot {
  std::string name;
  float cost = 1;
};

// The id is kept inside settings.agentTypeID; the name is the key by which AddAgentType finds an
// existing entry.
struct AgentType {
  std::string name;
  NavMeshBuildSettings settings;
};

struct NavState {
  std::vector<NavMeshDataPtr> meshes;
  AreaSlot areas[kAreaCount];
  std::vector<AgentType> types;
  // Shares Reset with ResetToDefaults, so first use and a later reset end in the same state.
  NavState() { Reset(); }
  void Reset() {
    meshes.clear();
    for (auto& a : areas) a = {};
    areas[0].name = "Walkable";
    areas[1].name = "Not Walkable";
    areas[2].name = "Jump";
    areas[2].cost = 2;
    types.clear();
    types.push_back({"Humanoid", NavMeshBuildSettings{}});
  }
};

// A function-local static is built on the first call, so other static objects may use it whatever
// their order of initialisation.
NavState& State() {
  static NavState state;
  return state;
}

// Recast and Detour areas: 0 is "no area" there, so area a is stored as a + 1, and polygons carry
// the flag 1 << a so that an area mask is a query filter's include flags.
unsigned char RecastArea(int area) { return static_cast<unsigned char>(area + 1); }

}  // namespace

NavMeshData::NavMeshData() = default;

// The crowd and the query point into the mesh, so the mesh goes last. Detour's free functions
// accept null, which lets this also clean up after a Build that stopped halfway.
NavMeshData::~NavMeshData() {
  dtFreeCrowd(crowd_);
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

namespace {

// Detour's polygon flags are 16 bits wide and each area takes one bit, so areas 0 to 15 fit.
constexpr int kBakeableAreas = 16;

// The area a source bakes with: out-of-range areas block.
int BakedArea(int area) {
  if (area >= kBakeableAreas && area < kAreaCount) {
    Log::Error("NavMeshBuilder: area " + std::to_string(area) + " cannot be baked (areas 0 to 15 can); it blocks");
    return NavMesh::kNotWalkable;
  }
  // Negative areas and those from 32 up block without a log entry; only 16 to 31 are reported
  // above.
  return area >= 0 && area < kAreaCount ? area : NavMesh::kNotWalkable;
}

// The convex hull of points in x and z (monotone chain), counter-clockwise.
std::vector<float> HullXZ(const std::vector<Vector3>& points) {
  std::vector<std::pair<float, float>> p;
  p.reserve(points.size());
  for (const Vector3& v : points) p.emplace_back(v.x, v.z);
  // Pairs sort by x and then z, the order the chain relies on, and sorting puts duplicates side by
  // side for unique.
  std::sort(p.begin(), p.end());
  p.erase(std::unique(p.begin(), p.end()), p.end());
  // The empty result tells Build to add no volume for the source.
  if (p.size() < 3) return {};
  // Twice the signed area of the triangle o, a, b, positive for a left turn: (0, 0), (1, 0), (1,
  // 1) gives 1.
  auto cross = [](const std::pair<float, float>& o, const std::pair<float, float>& a, const std::pair<float, float>& b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
  };
  std::vector<std::pair<float, float>> h(2 * p.size());
  std::size_t k = 0;
  // The lower chain, left to right. Testing <= 0 also drops points in the middle of a straight
  // edge.
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The upper chain, right to left. The last sorted point is already in h, so it starts one before
  // it, and t stops it from eating into the lower chain.
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The upper chain ends on the first point again, and that repeat is cut: a square leaves k at 5
  // and keeps 4 corners.
  h.resize(k - 1);
  std::vector<float> out;
  // Recast wants x, y, z triples but ignores y for the outline, as the height range is passed
  // separately.
  for (auto& [x, z] : h) out.insert(out.end(), {x, 0, z});
  return out;
}

// Keeps the polygons reached from the start points over the mesh's links (between tiles and
// off-mesh links included); the others lose their flags, so that no query or agent finds them.
// Returns how many ground polygons are kept (all of them without a start point on the mesh).
int DropUnreached(dtNavMesh& mesh, dtNavMeshQuery& query, const std::vector<Vector3>& starts) {
  // Detour's public getTile is the const overload; called on the non-const mesh, the name would
  // resolve to a private one.
  const dtNavMesh& view = mesh;
  auto countGround = [&] {
    int n = 0;
    for (int t = 0; t < view.getMaxTiles(); ++t) {
      const dtMeshTile* tile = view.getTile(t);
      if (!tile || !tile->header) continue;
      for (int i = 0; i < tile->header->polyCount; ++i) n += tile->polys[i].getType() == DT_POLYTYPE_GROUND;
    }
    return n;
  };
  dtQueryFilter all;
  std::vector<dtPolyRef> open;
  for (const Vector3& p : starts) {
    // Half sizes of the search box: a start point may lie up to 2 units off the mesh sideways and
    // 4 up or down.
    const float c[3] = {p.x, p.y, p.z}, ext[3] = {2, 4, 2};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusSucceed(query.findNearestPoly(c, ext, &all, &ref, nearest)) && ref) open.push_back(ref);
  }
  if (open.empty()) return countGround();
  // One byte per polygon, by tile. Empty tile slots keep an empty list, which the bounds test in
  // mark then rejects.
  std::vector<std::vector<char>> reached(static_cast<std::size_t>(view.getMaxTiles()));
  for (int t = 0; t < view.getMaxTiles(); ++t)
    if (const dtMeshTile* tile = view.getTile(t); tile && tile->header)
      reached[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(tile->header->polyCount), 0);
  // True only the first time a polygon is seen. The flood pushes on true, so loops in the mesh
  // cannot keep it running.
  auto mark = [&](dtPolyRef ref) {
    unsigned int salt, it, ip;
    view.decodePolyId(ref, salt, it, ip);
    if (it >= reached.size() || ip >= reached[it].size() || reached[it][ip]) return false;
    reached[it][ip] = 1;
    return true;
  };
  for (dtPolyRef r : open) mark(r);
  // A depth-first flood along each polygon's linked list of neighbours. Detour links a one-way
  // off-mesh connection from its start side only, so ground behind its end does not become a way
  // back.
  while (!open.empty()) {
    const dtPolyRef ref = open.back();
    open.pop_back();
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(view.getTileAndPolyByRef(ref, &tile, &poly))) continue;
    for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = tile->links[l].next)
      if (const dtPolyRef next = tile->links[l].ref; next && mark(next)) open.push_back(next);
  }
  int kept = 0;
  for (int t = 0; t < view.getMaxTiles(); ++t) {
    const dtMeshTile* tile = view.getTile(t);
    if (!tile || !tile->header) continue;
    // The polygon index fills the low bits of a reference, so adding it to the tile's base names
    // the polygon.
    const dtPolyRef base = view.getPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i) {
      if (reached[static_cast<std::size_t>(t)][static_cast<std::size_t>(i)]) {
        kept += tile->polys[i].getType() == DT_POLYTYPE_GROUND;
        continue;
      }
      // Detour's filter needs at least one flag in common with its include mask, so zero flags
      // match no mask.
      mesh.setPolyFlags(base | static_cast<dtPolyRef>(i), 0);
    }
  }
  return kept;
}

// What every tile of a bake reads: the triangles with their areas, and the volumes of areas.
struct BakeInput {
  std::vector<float> verts;
  // Three indices per triangle into verts, counted over all sources together.
  std::vector<int> tris;
  // One entry per triangle; its size serves as the triangle count.
  std::vector<unsigned char> areas;
  std::vector<float> triBoxes;  // per triangle: min x, min z, max x, max z
  // The upright prism a source outside the default area claims: hull in x and z, a height range,
  // and box in the order of triBoxes for quick rejection.
  struct Volume {
    std::vector<float> hull;
    float minY, maxY;
    unsigned char area;
    float box[4];
  };
  std::vector<Volume> volumes;
  // Six floats per link in linkVerts, start then end; the other link arrays have one entry per
  // link and must stay in step.
  std::vector<float> linkVerts, linkRadius;
  std::vector<unsigned char> linkDir, linkAreas;
  std::vector<unsigned short> linkFlags;
  std::vector<unsigned int> linkIds;
};

// Three outcomes: data set for a finished tile, data and failed both null for an empty one, failed
// set for an error. The data comes from Detour's allocator and is released with dtFree until a
// mesh takes it over.
struct BakedTile {
  unsigned char* data = nullptr;
  int size = 0;
  int polygons = 0;
  const char* failed = nullptr;  // the step that failed
};

// One tile: Recast over the triangles that touch its box (with a border of cells, so that tiles
// meet), then Detour's data for it. An empty tile is no failure.
BakedTile BakeTile(const NavMeshBuildSettings& s, rcConfig cfg, const BakeInput& in, int tx, int ty) {
  BakedTile out;
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  const float ox = cfg.bmin[0], oz = cfg.bmin[2];
  // cfg is a copy, so moving its bounds leaves the caller's grid alone. With 0.1 cells and a
  // border of 8, tile 1 spans ox + 12.0 to ox + 26.4, which is the 144 cells set as width below.
  cfg.bmin[0] = ox + static_cast<float>(tx) * tileWorld - border;
  cfg.bmin[2] = oz + static_cast<float>(ty) * tileWorld - border;
  cfg.bmax[0] = ox + static_cast<float>(tx + 1) * tileWorld + border;
  cfg.bmax[2] = oz + static_cast<float>(ty + 1) * tileWorld + border;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.tileSize + cfg.borderSize * 2;

  std::vector<int> tris;
  std::vector<unsigned char> areas;
  const std::size_t triCount = in.areas.size();
  for (std::size_t i = 0; i < triCount; ++i) {
    const float* b = &in.triBoxes[i * 4];
    // A triangle that only touches the box stays in, and one crossing several tiles is baked into
    // each of them.
    if (b[2] < cfg.bmin[0] || b[0] > cfg.bmax[0] || b[3] < cfg.bmin[2] || b[1] > cfg.bmax[2]) continue;
    tris.insert(tris.end(), {in.tris[i * 3], in.tris[i * 3 + 1], in.tris[i * 3 + 2]});
    areas.push_back(in.areas[i]);
  }
  // Nothing reaches this tile, so it returns empty and not failed.
  if (areas.empty()) return out;

  // false switches off Recast's logging and timers.
  rcContext ctx(false);
  // Frees whatever has been allocated on each way out of the function; Recast's free functions
  // accept null.
  struct Owned {
    rcHeightfield* hf = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~Owned() {
      rcFreeHeightField(hf);
      rcFreeCompactHeightfield(chf);
      rcFreeContourSet(cset);
      rcFreePolyMesh(pmesh);
      rcFreePolyMeshDetail(dmesh);
    }
  } w;
  auto fail = [&out](const char* step) {
    out.failed = step;
    return out;
  };
  w.hf = rcAllocHeightfield();
  if (!w.hf || !rcCreateHeightfield(&ctx, *w.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return fail("the height field");
  if (!rcRasterizeTriangles(&ctx, in.verts.data(), static_cast<int>(in.verts.size() / 3), tris.data(), areas.data(),
                            static_cast<int>(areas.size()), *w.hf, cfg.walkableClimb))
    return fail("rasterising");
  // The order matters: low steps within the climb first become walkable, then spans beside a drop
  // higher than the climb are removed, then those with too little headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *w.hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *w.hf);
  w.chf = rcAllocCompactHeightfield();
  if (!w.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *w.hf, *w.chf))
    return fail("the compact height field");
  // Freed early to keep the peak memory of several tiles at once down; the null stops Owned from
  // freeing it again.
  rcFreeHeightField(w.hf);
  w.hf = nullptr;
  // The space of sources of other areas claims the ground within a step below and above it;
  // before the erosion, so that agents keep their radius away from water and blocks.
  for (const BakeInput::Volume& v : in.volumes) {
    if (v.box[2] < cfg.bmin[0] || v.box[0] > cfg.bmax[0] || v.box[3] < cfg.bmin[2] || v.box[1] > cfg.bmax[2]) continue;
    // Recast leaves already blocked ground blocked. Where two other volumes overlap, the later
    // source wins.
    rcMarkConvexPolyArea(&ctx, v.hull.data(), static_cast<int>(v.hull.size() / 3), v.minY - s.agentClimb,
                         v.maxY + s.agentClimb, v.area, *w.chf);
  }
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *w.chf)) return fail("eroding");
  // Monotone regions: no distance field and no watershed, a fraction of the time on the open,
  // mostly flat ground of a realm (the polygons come out longer, which paths do not mind).
  if (!rcBuildRegionsMonotone(&ctx, *w.chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    return fail("the regions");
  w.cset = rcAllocContourSet();
  if (!w.cset || !rcBuildContours(&ctx, *w.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *w.cset))
    return fail("the contours");
  // Everything was filtered or eroded away, which counts as an empty tile.
  if (w.cset->nconts == 0) return out;
  w.pmesh = rcAllocPolyMesh();
  if (!w.pmesh || !rcBuildPolyMesh(&ctx, *w.cset, cfg.maxVertsPerPoly, *w.pmesh)) return fail("the polygons");
  w.dmesh = rcAllocPolyMeshDetail();
  if (!w.dmesh || !rcBuildPolyMeshDetail(&ctx, *w.pmesh, *w.chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *w.dmesh))
    return fail("the detail mesh");
  if (w.pmesh->npolys == 0) return out;
  // Detour's vertex indices are 16 bits and refuse this count; testing here gives the failure its
  // own message.
  if (w.pmesh->nverts >= 0xffff) return fail("the vertex count");
  for (int i = 0; i < w.pmesh->npolys; ++i) {
    const unsigned char area = w.pmesh->areas[i];
    // Undoes the shift of RecastArea: the jump area 2 is stored as 3 and gets flag 1 << 2 = 4.
    // Blocked ground gets no flag.
    w.pmesh->flags[i] = area == RC_NULL_AREA || area > kBakeableAreas ? 0 : static_cast<unsigned short>(1u << (area - 1));
  }

  dtNavMeshCreateParams p{};
  p.verts = w.pmesh->verts;
  p.vertCount = w.pmesh->nverts;
  p.polys = w.pmesh->polys;
  p.polyAreas = w.pmesh->areas;
  p.polyFlags = w.pmesh->flags;
  p.polyCount = w.pmesh->npolys;
  p.nvp = w.pmesh->nvp;
  p.detailMeshes = w.dmesh->meshes;
  p.detailVerts = w.dmesh->verts;
  p.detailVertsCount = w.dmesh->nverts;
  p.detailTris = w.dmesh->tris;
  p.detailTriCount = w.dmesh->ntris;
  const bool anyLink = !in.linkIds.empty();
  p.offMeshConVerts = anyLink ? in.linkVerts.data() : nullptr;
  p.offMeshConRad = anyLink ? in.linkRadius.data() : nullptr;
  p.offMeshConDir = anyLink ? in.linkDir.data() : nullptr;
  p.offMeshConAreas = anyLink ? in.linkAreas.data() : nullptr;
  p.offMeshConFlags = anyLink ? in.linkFlags.data() : nullptr;
  p.offMeshConUserID = anyLink ? in.linkIds.data() : nullptr;
  p.offMeshConCount = static_cast<int>(in.linkIds.size());  // each stored by the tile it starts in
  // Detour takes the agent's sizes in world units here, unlike the cell counts in cfg.
  p.walkableHeight = s.agentHeight;
  p.walkableRadius = s.agentRadius;
  p.walkableClimb = s.agentClimb;
  p.tileX = tx;
  p.tileY = ty;
  p.tileLayer = 0;
  // Recast has already taken the border off these bounds, so neighbouring tiles meet edge to edge.
  rcVcopy(p.bmin, w.pmesh->bmin);
  rcVcopy(p.bmax, w.pmesh->bmax);
  p.cs = cfg.cs;
  p.ch = cfg.ch;
  p.buildBvTree = true;
  if (!dtCreateNavMeshData(&p, &out.data, &out.size)) return fail("the Detour data");
  out.polygons = w.pmesh->npolys;
  return out;
}

// The smallest r with 2^r >= v: 1 gives 0, 5 gives 3, 8 gives 3.
unsigned int Log2Ceil(unsigned int v) {
  unsigned int r = 0;
  while ((1u << r) < v) ++r;
  return r;
}

}  // namespace

std::vector<Vector3> NavMeshData::PolygonCentres() const {
  std::vector<Vector3> out;
  if (!mesh_) return out;
  const dtNavMesh* mesh = mesh_;
  for (int t = 0; t < mesh->getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh->getTile(t);
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& p = tile->polys[i];
      // Skips off-mesh links and the polygons whose flags DropUnreached cleared.
      if (p.getType() != DT_POLYTYPE_GROUND || p.flags == 0 || p.vertCount == 0) continue;
      Vector3 c(0, 0, 0);
      for (int v = 0; v < p.vertCount; ++v) {
        const float* q = &tile->verts[p.verts[v] * 3];
        c += Vector3(q[0], q[1], q[2]);
      }
      // The mean of the corners lies inside the polygon, because Detour's polygons are convex.
      out.push_back(c / static_cast<float>(p.vertCount));
    }
  }
  return out;
}

// Each error path logs and returns null, releasing the tiles baked so far. Bad input inside a
// source is dropped while the rest is still baked.
NavMeshDataPtr NavMeshBuilder::Build(const NavMeshBuildSettings& s, const std::vector<NavMeshBuildSource>& sources,
                                     const std::vector<NavMeshLinkSource>& links, const std::vector<Vector3>& startPoints) {
  // Gather the triangles with their areas; a triangle steeper than the slope is not walkable.
  BakeInput in;
  // Slopes are compared by cosine: at 45 degrees a unit normal's y must be at least about 0.707.
  const float walkableCos = std::cos(s.agentSlope * 3.14159265f / 180.0f);
  Bounds bounds;
  bool first = true;
  for (const NavMeshBuildSource& src : sources) {
    // A point that is not a finite number would make the bake's grid meaningless.
    if (std::any_of(src.vertices.begin(), src.vertices.end(), [](const Vector3& v) {
          return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
        })) {
      Log::Error("NavMeshBuilder: a source with a point that is not a finite number is left out");
      continue;
    }
    // Taken before the source's points are appended, so that its own indices can be shifted to
    // their place in the joint array.
    const int base = static_cast<int>(in.verts.size() / 3);
    const int area = BakedArea(src.area);
    for (const Vector3& v : src.vertices) {
      in.verts.insert(in.verts.end(), {v.x, v.y, v.z});
      // The first point starts the box; growing a default one could pull in space the geometry
      // does not touch.
      if (first) {
        bounds = Bounds(v, Vector3(0, 0, 0));
        first = false;
      } else {
        bounds.Encapsulate(v);
      }
    }
    // The i + 2 bound ignores one or two leftover indices at the end.
    for (std::size_t i = 0; i + 2 < src.triangles.size(); i += 3) {
      const std::uint32_t a = src.triangles[i], b = src.triangles[i + 1], c = src.triangles[i + 2];
      if (a >= src.vertices.size() || b >= src.vertices.size() || c >= src.vertices.size()) continue;
      const Vector3 &va = src.vertices[a], &vb = src.vertices[b], &vc = src.vertices[c];
      // Its length is zero for a degenerate triangle, hence the len > 0 tests before each division
      // below.
      Vector3 n = Vector3::Cross(vb - va, vc - va);
      const float len = n.magnitude();
      // A solid's undersides are left out: its top bounds the space below, and a box's bottom
      // would double the height field's spans (and the bake's time) for nothing.
      if (src.solid && len > 0 && n.y / len < -0.5f) continue;
      in.tris.insert(in.tris.end(), {base + static_cast<int>(a), base + static_cast<int>(b), base + static_cast<int>(c)});
      // The absolute value makes the winding irrelevant here, so a floor facing down still counts
      // as flat.
      const bool flat = len > 0 && std::fabs(n.y / len) >= walkableCos;
      const bool walkable = area != NavMesh::kNotWalkable;
      // Steep and blocked triangles are kept with the null area, because they still take up space
      // and cut the ground around them.
      in.areas.push_back(flat && walkable ? RecastArea(area) : RC_NULL_AREA);
      in.triBoxes.insert(in.triBoxes.end(), {std::min({va.x, vb.x, vc.x}), std::min({va.z, vb.z, vc.z}),
                                             std::max({va.x, vb.x, vc.x}), std::max({va.z, vb.z, vc.z})});
    }
    // Sources of the default area need no volume, as their triangles already carry it.
    if (area != NavMesh::kWalkable && !src.vertices.empty()) {
      BakeInput::Volume v{HullXZ(src.vertices), src.vertices[0].y, src.vertices[0].y,
                          area == NavMesh::kNotWalkable ? static_cast<unsigned char>(RC_NULL_AREA) : RecastArea(area),
                          {src.vertices[0].x, src.vertices[0].z, src.vertices[0].x, src.vertices[0].z}};
      for (const Vector3& p : src.vertices) {
        v.minY = std::min(v.minY, p.y);
        v.maxY = std::max(v.maxY, p.y);
        v.box[0] = std::min(v.box[0], p.x);
        v.box[1] = std::min(v.box[1], p.z);
        v.box[2] = std::max(v.box[2], p.x);
        v.box[3] = std::max(v.box[3], p.z);
      }
      if (!v.hull.empty()) in.volumes.push_back(std::move(v));
    }
  }
  if (in.tris.empty()) {
    Log::Error("NavMeshBuilder: no triangles to bake");
    return nullptr;
  }
  for (const NavMeshLinkSource& l : links) {
    in.linkVerts.insert(in.linkVerts.end(), {l.start.x, l.start.y, l.start.z, l.end.x, l.end.y, l.end.z});
    in.linkRadius.push_back(s.agentRadius);
    in.linkDir.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
    // Any area that cannot be baked becomes a jump; a negative one does so without a log entry.
    int area = l.area >= 0 && l.area < kBakeableAreas ? l.area : NavMesh::kJump;
    if (l.area >= kBakeableAreas) Log::Error("NavMeshBuilder: a link's area " + std::to_string(l.area) + " cannot be baked; it is a jump");
    in.linkAreas.push_back(RecastArea(area));
    in.linkFlags.push_back(static_cast<unsigned short>(1u << area));
    in.linkIds.push_back(static_cast<unsigned int>(l.userId));
  }

  rcConfig cfg{};
  // Without a given size, a cell is a third of the agent's radius but not under 0.05: a radius of
  // 0.6 gives 0.2.
  cfg.cs = s.voxelSize > 0 ? s.voxelSize : std::max(s.agentRadius / 3.0f, 0.05f);
  cfg.ch = std::max(cfg.cs * 0.5f, 0.05f);
  cfg.walkableSlopeAngle = s.agentSlope;
  // Height and radius round up and climb rounds down, so the grid does not let an agent through
  // where it would not fit. With ch = 0.1, a height of 1.95 becomes 20 cells and a climb of 0.45
  // becomes 4.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Areas in world units become cell counts: with 0.25 cells, the 20 of the next line is 320
  // cells.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  // Height samples far apart: realms' walkable ground is flat or evenly sloped, and the
  // polygons' own corners carry most of its height.
  cfg.detailSampleDist = cfg.cs * 20.0f;
  cfg.detailSampleMaxError = cfg.ch;
  const Vector3 lo = bounds.min(), hi = bounds.max();
  const float pad = s.agentRadius + cfg.cs;
  // The margin of 1 below and agent height plus 1 above keeps the lowest ground and the headroom
  // over the highest inside the grid.
  cfg.bmin[0] = lo.x - pad; cfg.bmin[1] = lo.y - 1; cfg.bmin[2] = lo.z - pad;
  cfg.bmax[0] = hi.x + pad; cfg.bmax[1] = hi.y + s.agentHeight + 1; cfg.bmax[2] = hi.z + pad;
  int gridW = 0, gridH = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gridW, &gridH);
  // Multiplied as 64-bit, since the product of two large grid sides can overflow int.
  if (static_cast<long long>(gridW) * gridH > 16LL * 1024 * 1024) {
    Log::Error("NavMeshBuilder: the geometry is too large for the voxel size");
    return nullptr;
  }
  // Tiles of 128 cells, baked side by side on a few threads; a small realm is one tile.
  cfg.tileSize = 128;
  // Three cells more than the erosion reaches, so that effects of the border's outer edge stay out
  // of the tile itself.
  cfg.borderSize = cfg.walkableRadius + 3;
  // Rounds up: 300 cells need (300 + 127) / 128 = 3 tiles.
  const int tilesX = (gridW + cfg.tileSize - 1) / cfg.tileSize, tilesY = (gridH + cfg.tileSize - 1) / cfg.tileSize;
  const int tileCount = tilesX * tilesY;
  const unsigned int tileBits = Log2Ceil(static_cast<unsigned int>(tileCount));
  // A long thin grid can pass the cell limit and still fail here: 1000000 by 16 cells makes 7813
  // tiles, which need 13 bits.
  if (tileBits > 12) {
    Log::Error("NavMeshBuilder: the geometry is too large for the voxel size");
    return nullptr;
  }
  // Sized before the threads start, so each result goes to its own element without a lock or a
  // reallocation.
  std::vector<BakedTile> baked(static_cast<std::size_t>(tileCount));
  {
    // Shared counter: each thread takes the next tile number until none are left, which evens out
    // slow and quick tiles.
    std::atomic<int> next{0};
    auto work = [&] {
      for (int i = next++; i < tileCount; i = next++)
        baked[static_cast<std::size_t>(i)] = BakeTile(s, cfg, in, i % tilesX, i / tilesX);
    };
    // The standard lets hardware_concurrency return 0 when it is unknown.
    const unsigned int hw = std::max(1u, std::thread::hardware_concurrency());
    const int threads = std::min({tileCount, static_cast<int>(hw), 6});
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too; for one tile no thread is created.
    for (int t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    // The results may be read only after this, and the captured locals must outlive the threads.
    for (std::thread& t : pool) t.join();
  }
  auto freeTiles = [&baked] {
    for (BakedTile& t : baked) dtFree(t.data);
  };
  int polygons = 0;
  for (const BakedTile& t : baked) {
    // One failed tile discards the whole bake, so no mesh with a hole in it is returned.
    if (t.failed) {
      freeTiles();
      Log::Error(std::string("NavMeshBuilder: ") + t.failed + " failed");
      return nullptr;
    }
    polygons += t.polygons;
  }
  if (polygons == 0) {
    freeTiles();
    Log::Error("NavMeshBuilder: nothing walkable remains");
    return nullptr;
  }

  auto out = std::make_shared<NavMeshData>();
  out->settings_ = s;
  out->bounds_ = bounds;
  out->links_ = static_cast<int>(links.size());
  auto fail = [](const char* step) -> NavMeshDataPtr {
    Log::Error(std::string("NavMeshBuilder: ") + step + " failed");
    return nullptr;
  };
  out->mesh_ = dtAllocNavMesh();
  dtNavMeshParams params{};
  // The unshifted origin that BakeTile also counted from; tile positions would not match
  // otherwise.
  rcVcopy(params.orig, cfg.bmin);
  params.tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
  params.tileHeight = static_cast<float>(cfg.tileSize) * cfg.cs;
  params.maxTiles = 1 << tileBits;
  // Tile and polygon bits share 22: 5 tiles take 3 bits, so there are 8 slots with up to 2^19
  // polygons each.
  params.maxPolys = 1 << (22 - tileBits);  // leaves Detour ten bits of salt in a 32-bit reference
  if (!out->mesh_ || dtStatusFailed(out->mesh_->init(&params))) {
    freeTiles();
    return fail("the Detour mesh");
  }
  for (BakedTile& t : baked) {
    if (!t.data) continue;
    // The flag hands the data to the mesh on success only. On failure this tile is freed here and
    // nulled, so that freeTiles releases just the tiles not yet added.
    if (dtStatusFailed(out->mesh_->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(t.data);
      t.data = nullptr;
      freeTiles();
      return fail("a Detour tile");
    }
    t.data = nullptr;  // the mesh owns it now
  }
  out->query_ = dtAllocNavMeshQuery();
  // The second argument caps the nodes a single path search may visit.
  if (!out->query_ || dtStatusFailed(out->query_->init(out->mesh_, 4096))) return fail("the Detour query");
  out->crowd_ = dtAllocCrowd();
  // The largest agent radius the crowd is built for: twice the baked one, at least 0.2.
  if (!out->crowd_ || !out->crowd_->init(kMaxCrowdAgents, std::max(s.agentRadius, 0.1f) * 2, out->mesh_))
    return fail("the crowd");
  // Needs the query set up above, and runs before the mesh is handed out.
  out->polygons_ = DropUnreached(*out->mesh_, *out->query_, startPoints);
  // The costs are copied into the crowd's filters, so a later SetAreaCost does not by itself
  // change them.
  for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i)
    for (int a = 0; a < 16; ++a) out->crowd_->getEditableFilter(i)->setAreaCost(RecastArea(a), State().areas[a].cost);
  // Avoidance levels, low to high quality, as agents ask for them.
  dtObstacleAvoidanceParams avoid;
  // Starts from Detour's defaults and carries over from level to level, so the velBias set once
  // applies to all four.
  std::memcpy(&avoid, out->crowd_->getObstacleAvoidanceParams(0), sizeof(avoid));
  avoid.velBias = 0.5f;
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 1;
  out->crowd_->setObstacleAvoidanceParams(0, &avoid);
  avoid.adaptiveDivs = 5;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 2;
  out->crowd_->setObstacleAvoidanceParams(1, &avoid);
  avoid.adaptiveDivs = 7;
  avoid.adaptiveRings = 2;
  avoid.adaptiveDepth = 3;
  out->crowd_->setObstacleAvoidanceParams(2, &avoid);
  avoid.adaptiveDivs = 7;
  avoid.adaptiveRings = 3;
  avoid.adaptiveDepth = 3;
  out->crowd_->setObstacleAvoidanceParams(3, &avoid);
  return out;
}

// --- the meshes in use ---

void NavMesh::AddNavMeshData(const NavMeshDataPtr& data) {
  if (!data) return;
  auto& meshes = State().meshes;
  // Keeps the list free of duplicates.
  if (std::find(meshes.begin(), meshes.end(), data) == meshes.end()) meshes.push_back(data);
}

// Does nothing for a mesh that is not in the list. The data lives on while another shared pointer
// holds it.
void NavMesh::RemoveNavMeshData(const NavMeshDataPtr& data) { std::erase(State().meshes, data); }

// A reference to the live list: adding or removing meshes while looping over it invalidates the
// iterators.
const std::vector<NavMeshDataPtr>& NavMesh::all() { return State().meshes; }

namespace {

void FillFilter(dtQueryFilter& filter, int areaMask) {
  // Mask bit a selects area a; a mask of 0 matches no polygon.
  filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
  filter.setExcludeFlags(0);
  for (int a = 0; a < 16; ++a) filter.setAreaCost(RecastArea(a), State().areas[a].cost);
}

// Writes hit only on success, so the callers can pass a fresh one per mesh.
bool Nearest(NavMeshData& data, const Vector3& p, float maxDistance, int areaMask, NavMeshHit& hit) {
  dtQueryFilter filter;
  FillFilter(filter, areaMask);
  const float center[3] = {p.x, p.y, p.z};
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  // Detour reports success with a zero reference when the box holds no matching polygon, so both
  // are tested.
  if (dtStatusFailed(data.query()->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref) return false;
  const Vector3 found(nearest[0], nearest[1], nearest[2]);
  const float d = Vector3::Distance(found, p);
  // The search box reaches further at its corners than maxDistance: with 1, a point off by 0.9 in
  // x and z is 1.27 away and is refused.
  if (d > maxDistance) return false;
  unsigned char area = 0;
  data.mesh()->getPolyArea(ref, &area);
  hit.position = found;
  hit.normal = Vector3(0, 1, 0);
  hit.distance = d;
  hit.mask = area > 0 ? 1 << (area - 1) : 0;
  hit.hit = true;
  return true;
}

}  // namespace

// A negative agentTypeID accepts any type. The pointer is borrowed and stays valid only while
// something still owns the data; on equal distances the mesh added first wins.
NavMeshData* NavMesh::FindDataNear(const Vector3& point, float maxDistance, int agentTypeID) {
  NavMeshData* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const NavMeshDataPtr& d : State().meshes) {
    if (agentTypeID >= 0 && d->settings().agentTypeID != agentTypeID) continue;
    NavMeshHit h;
    if (Nearest(*d, point, maxDistance, AllAreas, h) && h.distance < bestDistance) {
      best = d.get();
      bestDistance = h.distance;
    }
  }
  return best;
}

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask,
                             int agentTypeID) {
  // Set before anything can fail, so a false return leaves an infinite position and distance
  // rather than old values.
  hit = NavMeshHit{};
  hit.position = Vector3::positiveInfinity;
  hit.distance = std::numeric_limits<float>::infinity();
  // Written as a negation so that NaN is refused as well.
  if (!(maxDistance > 0)) return false;
  for (const NavMeshDataPtr& d : State().meshes) {
    if (agentTypeID >= 0 && d->settings().agentTypeID != agentTypeID) continue;
    NavMeshHit h;
    if (Nearest(*d, sourcePosition, maxDistance, areaMask, h) && h.distance < hit.distance) hit = h;
  }
  return hit.hit;
}

// --- areas ---

int NavMesh::GetAreaFromName(std::string_view name) {
  // The empty test makes a search for an empty name return -1 instead of the first unnamed slot.
  for (int a = 0; a < kAreaCount; ++a)
    if (!State().areas[a].name.empty() && State().areas[a].name == name) return a;
  return -1;
}

void NavMesh::SetAreaName(int area, std::string_view name) {
  // The names of areas 0 to 2 are fixed; other calls outside the range are ignored too.
  if (area > 2 && area < kAreaCount) State().areas[area].name = name;
}

float NavMesh::GetAreaCost(int area) { return area >= 0 && area < kAreaCount ? State().areas[area].cost : 1; }

void NavMesh::SetAreaCost(int area, float cost) {
  if (area < 0 || area >= kAreaCount) return;
  // NaN also fails the comparison and becomes 1.
  State().areas[area].cost = cost >= 1 ? cost : 1;  // below 1 would break the path search's estimate
}

// --- agent types ---

int NavMesh::GetSettingsCount() { return static_cast<int>(State().types.size()); }

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int index) {
  const auto& types = State().types;
  if (index < 0 || index >= static_cast<int>(types.size())) {
    NavMeshBuildSettings none;
    // An id of -1 marks the result as not found, here and in GetSettingsByID.
    none.agentTypeID = -1;
    return none;
  }
  return types[static_cast<std::size_t>(index)].settings;
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
  for (const AgentType& t : State().types)
    if (t.settings.agentTypeID == agentTypeID) return t.settings;
  NavMeshBuildSettings none;
  none.agentTypeID = -1;
  return none;
}

std::string NavMesh::GetSettingsNameFromID(int agentTypeID) {
  for (const AgentType& t : State().types)
    if (t.settings.agentTypeID == agentTypeID) return t.name;
  return {};
}

// A known name keeps its id and has its settings replaced; a new name gets a new id. The id in the
// passed settings is overwritten either way.
int NavMesh::AddAgentType(std::string_view name, NavMeshBuildSettings settings) {
  auto& types = State().types;
  for (AgentType& t : types)
    if (t.name == name) {
      settings.agentTypeID = t.settings.agentTypeID;
      t.settings = settings;
      return settings.agentTypeID;
    }
  int id = 0;
  // One past the highest id in use, so it cannot clash even when ids have gaps: 0 and 3 lead to 4.
  for (const AgentType& t : types) id = std::max(id, t.settings.agentTypeID + 1);
  settings.agentTypeID = id;
  types.push_back({std::string(name), settings});
  return id;
}

// Also empties the list of meshes in use, so meshes must be added again afterwards.
void NavMesh::ResetToDefaults() { State().Reset(); }

}  // namespace engine
