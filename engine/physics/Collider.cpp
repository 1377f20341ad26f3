#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (world_ && worldSlot_ >= 0) world_->Remove(*this);
}

void Collider::OnEnable() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  world_ = PhysicsWorld::Of(*engine);
  world_->Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Collider::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(true); }

Bounds Collider::bounds() const {
  if (world_ && worldSlot_ >= 0) return world_->BoundsOf(*this);
  return Bounds(transform().position(), Vector3(0, 0, 0));
}

void Collider::ShapeChanged() {
  if (world_ && worldSlot_ >= 0) world_->ShapeChanged(*this);
}

void MeshCollider::SetSharedMesh(CollisionMeshPtr mesh) {
  if (mesh) {
    bool ok = mesh->triangles.size() % 3 == 0;
    for (std::uint32_t i : mesh->triangles)
      if (i >= mesh->vertices.size()) ok = false;
    if (!ok) {
      Log::Error("MeshCollider '" + std::string(name()) + "': the mesh has an index out of range or an incomplete triangle");
      mesh = nullptr;
    }
  }
  mesh_ = std::move(mesh);
  ShapeChanged();
}

}  // namespace engine
