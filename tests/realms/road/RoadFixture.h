#pragma once
// A realm scene with what outlives it: a scene of global managers (realm, activity) and the
// realm scene loaded beside it, stepped until the player's start routine has run.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Layers.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/RealmSceneList.h"
#include "realms/world/SceneKit.h"

namespace road_test {

using namespace engine;
using namespace OmrikVault;

class RoadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneCatalog::Clear();
    NavMesh::ResetToDefaults();
    Layers::SetLayerName(RealmLayers::Interactable, "Interactable");
    Layers::SetLayerName(RealmLayers::Player, "Player");
    Layers::SetLayerName(RealmLayers::Ground, "Terrain");
    RegisterRealmScenes();
    Scene& globals = engine.CreateScene("Globals");
    realms = globals.CreateObject("RealmManager")->AddComponent<RealmManager>();
    activity = globals.CreateObject("ActivityManager")->AddComponent<ActivityManager>();
  }
  void TearDown() override {
    SceneCatalog::Clear();
    NavMesh::ResetToDefaults();
    Layers::ResetToDefaults();
  }

  // Loads the scene and steps until the player stands on the mesh with its start done.
  void Load(const std::string& scene) {
    loaded = engine.LoadSceneNow(scene);
    ASSERT_NE(loaded, nullptr);
    engine.StepFrames(3);
    player = PlayerGlobals::Get();
    ASSERT_NE(player, nullptr);
    move = player->MoveHandler;
    agent = move->GetNavMeshAgent();
  }
  void Unload() {
    auto op = engine.UnloadSceneAsync(*loaded);
    loaded = nullptr;
    for (int f = 0; f < 10 && op && !op->isDone(); ++f) engine.Step();
    engine.Step();
  }
  Vector3 PlayerAt() const { return move->transform().position(); }
  Vector3 PositionOf(const std::string& name) const {
    GameObject* go = GameObject::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return go ? go->transform().position() : Vector3(0, 0, 0);
  }
  // Walks the player to the point as a scripted walk does; false when it did not arrive in time.
  bool WalkTo(Vector3 point, float seconds = 20) {
    move->SetNavMeshAgentDestination(point);
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      engine.Step();
      if (move->HasReachedDestination()) return true;
    }
    return false;
  }

  Engine engine;
  Scene* loaded = nullptr;
  RealmManager* realms = nullptr;
  ActivityManager* activity = nullptr;
  PlayerGlobals* player = nullptr;
  CharacterMoveHandler* move = nullptr;
  NavMeshAgent* agent = nullptr;
};

}  // namespace road_test
