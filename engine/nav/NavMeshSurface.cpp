/*
 * Turns the colliders below an object into world-space triangles, has them baked for one agent
 * type and keeps the result registered while the component is on. BuildNavMesh drives this: it
 * picks the settings, gathers through CollectSources, hands all of it to the builder and then
 * swaps data_. Disabling only unregisters the mesh; data_ stays, so enabling again adds the same
 * mesh without another bake.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/OffMeshLink.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

// The corner number is three bits: bit 0 picks +x, bit 1 +y, bit 2 +z, so corner 6 is (-x, +y,
// +z). kFaces depends on this numbering; change both together.
void AddBox(NavMeshBuildSource& src, const Transform& t, const Vector3& center, const Vector3& size) {
  const Vector3 h = size * 0.5f;
  const std::uint32_t base = static_cast<std::uint32_t>(src.vertices.size());
  for (int i = 0; i < 8; ++i) {
    Vector3 local(center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y), center.z + ((i & 4) ? h.z : -h.z));
    src.vertices.push_back(t.TransformPoint(local));
  }
  // Faces wound counter-clockwise seen from outside (y up: the top's normal points up).
  static const std::uint32_t kFaces[36] = {
      2, 6, 7, 2, 7, 3,  // top (+y)
      0, 1, 5, 0, 5, 4,  // bottom
      0, 2, 3, 0, 3, 1,  // -z
      4, 5, 7, 4, 7, 6,  // +z
      0, 4, 6, 0, 6, 2,  // -x
      1, 3, 7, 1, 7, 5,  // +x
  };
  for (std::uint32_t f : kFaces) src.triangles.push_back(base + f);
}

}  // namespace

void NavMeshSurface::OnEnable() {
  // A failed bake leaves data_ null, so the next enable tries again.
  if (!data_) BuildNavMesh();
  else NavMesh::AddNavMeshData(data_);
}

void NavMeshSurface::OnDisable() { RemoveData(); }

void NavMeshSurface::RemoveData() {
  if (data_) NavMesh::RemoveNavMeshData(data_);
}

void NavMeshSurface::CollectSources(std::vector<NavMeshBuildSource>& sources, std::vector<NavMeshLinkSource>& links) const {
  std::vector<Collider*> colliders;
  gameObject().GetComponentsInChildren(colliders, false);
  for (Collider* c : colliders) {
    if (!c->enabled() || c->isTrigger()) continue;
    const GameObject& go = c->gameObject();
    if ((layerMask & (1u << (go.layer() & 31))) == 0) continue;
    // An unwalkable layer still yields a source, so that its colliders block.
    int area = (walkableLayerMask & (1u << (go.layer() & 31))) != 0 ? defaultArea : NavMesh::kNotWalkable;
    bool ignored = false;
    // The nearest modifier up to this surface's object decides.
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
      // The search ends at the first modifier even if it changes nothing, so one further up is not
      // consulted.
      if (const auto* m = t->gameObject().GetComponent<NavMeshModifier>()) {
        ignored = m->ignoreFromBuild;
        if (m->overrideArea) area = m->area;
        break;
      }
      // Tested after the lookup, so a modifier on the surface's own object still counts.
      if (&t->gameObject() == &gameObject()) break;
    }
    if (ignored) continue;
    NavMeshBuildSource src;
    src.area = area;
    const Transform& t = go.transform();
    src.solid = true;  // the boxes below; a mesh is taken as it is
    if (auto* b = dynamic_cast<BoxCollider*>(c)) {
      AddBox(src, t, b->center(), b->size());
    } else if (auto* m = dynamic_cast<MeshCollider*>(c)) {
      if (!m->sharedMesh()) continue;
      src.solid = false;
      for (const Vector3& v : m->sharedMesh()->vertices) src.vertices.push_back(t.TransformPoint(v));
      src.triangles = m->sharedMesh()->triangles;
    } else if (auto* s = dynamic_cast<SphereCollider*>(c)) {
      const float d = s->radius() * 2;
      AddBox(src, t, s->center(), Vector3(d, d, d));
    } else if (auto* k = dynamic_cast<CapsuleCollider*>(c)) {
      Vector3 size(k->radius() * 2, k->radius() * 2, k->radius() * 2);
      // Direction indexes the long axis: radius 0.5, height 2 and direction 1 give a box of 1 x 2
      // x 1.
      size[k->direction()] = k->height();
      AddBox(src, t, k->center(), size);
    } else {
      continue;
    }
    sources.push_back(std::move(src));
  }
  std::vector<OffMeshLink*> found;
  gameObject().GetComponentsInChildren(found, false);
  for (OffMeshLink* l : found) {
    if (!l->enabled() || !l->startTransform() || !l->endTransform()) continue;
    links.push_back({l->startTransform()->position(), l->endTransform()->position(), l->biDirectional, l->area, l->userId});
  }
}

bool NavMeshSurface::BuildNavMesh() {
  NavMeshBuildSettings settings = NavMesh::GetSettingsByID(agentTypeID);
  if (settings.agentTypeID < 0) settings = NavMesh::GetSettingsByIndex(0);
  if (voxelSize > 0) settings.voxelSize = voxelSize;
  std::vector<NavMeshBuildSource> sources;
  std::vector<NavMeshLinkSource> links;
  CollectSources(sources, links);
  NavMeshDataPtr baked = NavMeshBuilder::Build(settings, sources, links, startPoints);
  // Must come before data_ is replaced, since RemoveData unregisters whatever data_ holds. A bake
  // that yields nothing therefore also drops the previous mesh.
  RemoveData();
  data_ = baked;
  // Baked while switched off, the mesh is only stored; OnEnable adds it later.
  if (data_ && isActiveAndEnabled()) NavMesh::AddNavMeshData(data_);
  return data_ != nullptr;
}

}  // namespace engine
