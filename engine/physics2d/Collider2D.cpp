#include "engine/physics2d/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

Collider2D::~Collider2D() {
  if (world_ && worldSlot_ >= 0) world_->Remove(*this, false);
}

void Collider2D::OnEnable() {
  Engine* engine = Engine::Current();
  if (!engine) return;
  world_ = PhysicsWorld2D::Of(*engine);
  world_->Add(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return world_ && worldSlot_ >= 0 ? world_->AttachedBody(*this) : nullptr; }

bool Collider2D::OverlapPoint(Vector2 worldPoint) { return world_ && world_->ColliderContains(*this, worldPoint); }

}  // namespace engine
