#pragma once
// A realm scene loaded headless beside its global managers, with the player walking a loop of
// points: what the realm benchmarks measure their frames on.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/SceneKit.h"

namespace benchsupport {

struct RealmBench {
  RealmBench(const char* sceneName, RealmID realm) {
    engine::SceneCatalog::Clear();
    engine::NavMesh::ResetToDefaults();
    OmrikVault::RegisterRealmScenes();
    engine::Scene& globals = engine.CreateScene("Globals");
    globals.CreateObject("RealmManager")->AddComponent<OmrikVault::RealmManager>()->SetCurrentRealm(realm);
    globals.CreateObject("ActivityManager")->AddComponent<OmrikVault::ActivityManager>();
    scene = engine.LoadSceneNow(sceneName);
    engine.StepFrames(3);
    move = OmrikVault::PlayerGlobals::Get()->MoveHandler;
  }
  ~RealmBench() {
    engine::SceneCatalog::Clear();
    engine::NavMesh::ResetToDefaults();
  }
  RealmBench(const RealmBench&) = delete;
  RealmBench& operator=(const RealmBench&) = delete;

  // One frame; the player heads for the next point of the loop once it has reached one.
  void Frame() {
    if (!loop.empty() && move->HasReachedDestination()) {
      next = (next + 1) % loop.size();
      move->SetNavMeshAgentDestination(loop[next]);
    }
    engine.Step();
  }

  engine::Engine engine;
  engine::Scene* scene = nullptr;
  OmrikVault::CharacterMoveHandler* move = nullptr;
  std::vector<engine::Vector3> loop;
  std::size_t next = 0;
};

}  // namespace benchsupport
