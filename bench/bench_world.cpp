// The realm world's engine: a crowd of agents walking a realm's navigation mesh with avoidance,
// ray casts against a realm's colliders, and baking a realm's navigation mesh.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "realms/world/SceneKit.h"

namespace {

struct Realm {
  Realm() {
    engine::SceneCatalog::Clear();
    engine::NavMesh::ResetToDefaults();
    OmrikVault::RegisterRealmScenes();
    engine.LoadSceneNow("Quenmoor");
    engine.StepFrames(2);
  }
  ~Realm() {
    engine::SceneCatalog::Clear();
    engine::NavMesh::ResetToDefaults();
  }
  engine::Engine engine;
};

// 100 agents walking back and forth across the realm, stepped frame by frame; the cost of one
// frame of the whole engine (agents, crowd, physics sync of their colliders is not included).
void BM_HundredAgentsWalking(benchmark::State& state) {
  Realm realm;
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Walker");
    const float x = -30 + (i % 10) * 6.5f, z = -30 + (i / 10) * 6.5f;
    go->transform().SetPosition(engine::Vector3(x, 0, z));
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.4f);
    agents.push_back(agent);
  }
  realm.engine.Step();
  int frame = 0;
  for (auto _ : state) {
    if (frame % 120 == 0)
      for (std::size_t i = 0; i < agents.size(); ++i) {
        const engine::Vector3 p = agents[i]->transform().position();
        agents[i]->SetDestination(engine::Vector3(-p.x, 0, -p.z));
      }
    ++frame;
    realm.engine.Step();
  }
}
BENCHMARK(BM_HundredAgentsWalking)->Unit(benchmark::kMicrosecond);

// 1,000 rays from the camera's height down onto the realm, with the ground mask.
void BM_ThousandRayCasts(benchmark::State& state) {
  Realm realm;
  engine::Physics::SyncTransforms();
  constexpr int kMask = (1 << 9) | (1 << 10);
  int hits = 0;
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      const float x = -35 + (i % 40) * 1.75f, z = -35 + (i / 40) * 2.8f;
      engine::RaycastHit hit;
      const engine::Ray ray(engine::Vector3(0, 12, -32), engine::Vector3(x, 0, z) - engine::Vector3(0, 12, -32));
      hits += engine::Physics::Raycast(ray, hit, engine::Mathf::Infinity, kMask);
    }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_ThousandRayCasts)->Unit(benchmark::kMicrosecond);

// Baking Quenmoor's navigation mesh from its colliders, as its load does.
void BM_BakeRealmNavMesh(benchmark::State& state) {
  Realm realm;
  engine::GameObject* level = engine::GameObject::Find("Quenmoor/Level");
  auto* surface = level->GetComponent<engine::NavMeshSurface>();
  for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
}
BENCHMARK(BM_BakeRealmNavMesh)->Unit(benchmark::kMillisecond);

}  // namespace
