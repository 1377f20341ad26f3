#pragma once
// Bakes a navigation mesh from the colliders of its object and its children when it is enabled
// (that is when its scene loads) and adds it to the navigation world until it is disabled or
// destroyed. Box and mesh colliders give their triangles; spheres and capsules their boxes;
// trigger colliders and objects outside the layer mask are left out. Triangles that are not
// steeper than the agent type's slope are walked on, the rest block. Colliders outside the
// walkable layers block without being walked on, unless a modifier gives them an area. The
// off-mesh links found below the object are baked in. With start points, islands that no path
// reaches from them (over links too) are dropped.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace engine {

class NavMeshSurface : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  int agentTypeID = 0;
  std::uint32_t layerMask = 0xffffffffu;
  std::uint32_t walkableLayerMask = 0xffffffffu;
  std::vector<Vector3> startPoints;  // world space
  int defaultArea = NavMesh::kWalkable;
  float voxelSize = 0;  // 0: the agent type's default

  // Bakes again now (and replaces the mesh in use); false when nothing could be baked.
  bool BuildNavMesh();
  void RemoveData();
  const NavMeshDataPtr& navMeshData() const { return data_; }

  // The sources and links the bake would use (for tools and benchmarks).
  void CollectSources(std::vector<NavMeshBuildSource>& sources, std::vector<NavMeshLinkSource>& links) const;

 private:
  NavMeshDataPtr data_;
};

}  // namespace engine
