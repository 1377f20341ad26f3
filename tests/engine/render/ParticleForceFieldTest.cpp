/*
 * Measures a force field by the velocity it gives a single particle that starts at rest. Each test
 * places a field, adjusts it through the returned pointer, then runs a new particle system for one
 * simulated second and checks the sign or size of the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemForceField.h"

using namespace engine;

namespace {

class ParticleForceFieldTest : public ::testing::Test {
 protected:
  // A still particle at `at`, one second of simulation in steps of a tenth.
  Vector3 VelocityAfterOneSecond(Vector3 at, bool externalForces) {
    GameObject* go = GameObject::Create("Fog");
    auto* ps = go->AddComponent<ParticleSystem>();
    // With no starting speed, the velocity at the end comes from the field alone.
    ps->main.startSpeed = 0;
    // Far longer than the simulated second, so the particle is still alive when front() is read.
    ps->main.startLifetime = 100;
    // No particles but the one from EmitAt, so front() is that one.
    ps->emission.enabled = false;
    ps->externalForces.enabled = externalForces;
    ps->Play();
    ps->EmitAt(at, 1);
    for (int i = 0; i < 10; ++i) ps->Simulate(0.1f);
    return ps->particles().front().velocity;
  }

  ParticleSystemForceField* Field(Vector3 at, float range) {
    GameObject* go = GameObject::Create("Field");
    go->transform().SetPosition(at);
    auto* f = go->AddComponent<ParticleSystemForceField>();
    f->endRange = range;
    return f;
  }

  Engine engine;
};

TEST_F(ParticleForceFieldTest, OnlySystemsWithExternalForcesAreMovedAndOnlyInRange) {
  ParticleSystemForceField* field = Field(Vector3(0, 0, 0), 50);
  field->directionY = -30;
  // A steady -30 over ten steps of 0.1 adds up to -30.
  EXPECT_NEAR(VelocityAfterOneSecond(Vector3(1, 0, 0), true).y, -30, 1e-3f);
  EXPECT_EQ(VelocityAfterOneSecond(Vector3(1, 0, 0), false), Vector3(0, 0, 0));
  EXPECT_EQ(VelocityAfterOneSecond(Vector3(80, 0, 0), true), Vector3(0, 0, 0)) << "outside the range";
}

TEST_F(ParticleForceFieldTest, GravityPullsTowardsTheFocusSphere) {
  ParticleSystemForceField* field = Field(Vector3(0, 0, 0), 4);
  field->gravity = 1;
  // Focus 0: outside the centre it pulls inwards.
  EXPECT_LT(VelocityAfterOneSecond(Vector3(3, 0, 0), true).x, -0.5f);
  // Focus 1: the shell pulls a particle near the centre outwards.
  field->gravityFocus = 1;
  // At distance 1 the particle is inside the shell at range 4, so the pull is towards +x.
  EXPECT_GT(VelocityAfterOneSecond(Vector3(1, 0, 0), true).x, 0.5f);
}

}  // namespace
