#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() {
  Rebuild();
  if (!isKinematic_ && !(velocity_ == Vector3(0, 0, 0)))
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetBodyVelocity(*this, velocity_);
}

void Rigidbody::OnDisable() {
  velocity_ = velocity();
  Rebuild();
}

void Rigidbody::Rebuild() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->BodyChanged(*this);
}

void Rigidbody::SetMass(float m) {
  mass_ = m > 1e-7f ? m : 1e-7f;
  Rebuild();
}

void Rigidbody::SetIsKinematic(bool k) {
  if (k == isKinematic_) return;
  isKinematic_ = k;
  Rebuild();
}

void Rigidbody::SetUseGravity(bool g) {
  if (g == useGravity_) return;
  useGravity_ = g;
  Rebuild();
}

Vector3 Rigidbody::velocity() const {
  if (PhysicsWorld* w = PhysicsWorld::Current(); w && isActiveAndEnabled() && !isKinematic_) return w->BodyVelocity(*this);
  return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  velocity_ = v;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetBodyVelocity(*this, v);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBodyForce(*this, force, mode);
}

}  // namespace engine
