#pragma once
// Holds the mesh its object's mesh renderer draws.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  const MeshPtr& sharedMesh() const { return mesh_; }
  void SetSharedMesh(MeshPtr mesh) { mesh_ = std::move(mesh); }

 private:
  MeshPtr mesh_;
};

}  // namespace engine
