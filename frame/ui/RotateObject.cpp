/*
 * Both components share Turn, which scales speed by frame time: 90 degrees per second over 0.02 s
 * turns 1.8 degrees.
 */
#include "frame/ui/RotateObject.h"

#include "engine/core/Engine.h"

namespace OmrikVault {

namespace {
void Turn(engine::Transform& t, const engine::Vector3& degreesPerSecond) {
  engine::Engine* e = engine::Engine::Current();
  float dt = e ? e->time().deltaTime : 0.0f;
  t.Rotate(degreesPerSecond * dt);
}
}  // namespace

void RotateObject::Update() { Turn(transform(), mRotateSpeed); }
void ParticleScript::Update() { Turn(transform(), Speed); }

}  // namespace OmrikVault
