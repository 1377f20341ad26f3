/*
 * Builds a fresh world before each test and leaves the test to advance it frame by frame. The
 * floor is baked into a navigation mesh first, then the player is assembled on it and one step
 * lets the components start. Navigation data and jump flags are shared beyond a single engine, so
 * they are reset on both sides of a test.
 */
#pragma once
// A street with a walking player (agent, rig with its animation behaviour, move and animation
// handlers, a kinematic body tagged "Player") for the Maxovars tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "realms/maxovars/MaxovarsJumpHandler.h"
#include "realms/player/CharacterAnimationHandler.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/CharacterRig.h"

namespace maxovars_test {

using namespace engine;
using namespace OmrikVault;

class StreetFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    NavMesh::ResetToDefaults();
    MaxovarsJumpHandler::ResetSharedState();
    Scene& s = engine.CreateScene("Maxovars");
    scene = &s;
    GameObject* level = s.CreateObject("Level");
    GameObject* floor = s.CreateObject("Floor", level);
    // Half the floor's height below zero puts its top at y 0; it spans x -20 to 20 and z -5 to 5,
    // and test positions must stay within that.
    floor->transform().SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(40, 1, 10));
    // A failed bake ends the setup here, and the test body is then not run.
    ASSERT_TRUE(level->AddComponent<NavMeshSurface>()->BuildNavMesh());

    player = s.CreateObject("Player");
    player->SetTag("Player");
    player->transform().SetPosition(Vector3(-12, 0, 0));
    player->AddComponent<CapsuleCollider>()->SetRadius(0.3f);
    player->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* agent = player->AddComponent<NavMeshAgent>();
    agent->SetSpeed(6);
    agent->SetAcceleration(40);
    agent->SetStoppingDistance(0.2f);
    GameObject* rig = BuildCharacterRig(s, *player, CharacterLook{});
    behaviour = rig->AddComponent<MaxovarsCharacterAnimationBehaviour>();
    move = player->AddComponent<CharacterMoveHandler>();
    player->AddComponent<CharacterAnimationHandler>()->_DefaultAnimator = rig->GetComponent<Animator>();
    player->AddComponent<PlayerGlobals>();
    engine.Step();
  }
  void TearDown() override {
    // Runs while the engine member still exists; whatever its later destruction changes is covered
    // by the reset in the next setup.
    MaxovarsJumpHandler::ResetSharedState();
    NavMesh::ResetToDefaults();
  }

  // Sets a new destination and steps before asking whether it is reached. At speed 6, 600 frames
  // cover about 60 units, more than the street's length; false means the time ran out.
  bool WalkTo(Vector3 point) {
    move->SetNavMeshAgentDestination(point);
    for (int f = 0; f < 600; ++f) {
      engine.Step();
      if (move->HasReachedDestination()) return true;
    }
    return false;
  }

  Engine engine;
  // These pointers refer to objects in the engine's scene and own nothing.
  Scene* scene = nullptr;
  GameObject* player = nullptr;
  CharacterMoveHandler* move = nullptr;
  MaxovarsCharacterAnimationBehaviour* behaviour = nullptr;
};

}  // namespace maxovars_test
