// The realm world's engine: a crowd of agents walking a realm's navigation mesh with avoidance,
// ray casts against a realm's colliders, and baking a realm's navigation mesh.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/Screen.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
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

// The crowd as realm characters carry it: each walker with a capsule, a kinematic body and a
// hearing trigger, so that the physics step syncs and pairs them with the realm's colliders.
std::vector<engine::NavMeshAgent*> WalkersWithBodies() {
  std::vector<engine::NavMeshAgent*> agents;
  for (int i = 0; i < 100; ++i) {
    engine::GameObject* go = engine::GameObject::Create("Walker");
    const float x = -30 + (i % 10) * 6.5f, z = -30 + (i / 10) * 6.5f;
    go->transform().SetPosition(engine::Vector3(x, 0, z));
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.4f);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetCenter(engine::Vector3(0, 1, 0));
    capsule->SetRadius(0.4f);
    capsule->SetHeight(2);
    go->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    engine::GameObject* ears = engine::GameObject::Create("Hearing", go);
    auto* hearing = ears->AddComponent<engine::SphereCollider>();
    hearing->SetRadius(3);
    hearing->SetIsTrigger(true);
    agents.push_back(agent);
  }
  return agents;
}

// Walking as realm characters do: each to a random point of the realm, and on to another once
// there (or after four seconds). Goal: under 1 ms a frame.
void BM_HundredAgentsWithBodiesWalking(benchmark::State& state) {
  Realm realm;
  std::vector<engine::NavMeshAgent*> agents = WalkersWithBodies();
  std::uint32_t seed = 2024;
  auto rnd = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return -34 + 68 * static_cast<float>(seed >> 8) / 16777216.0f;
  };
  std::vector<int> since(agents.size(), 1000);
  realm.engine.Step();
  for (auto _ : state) {
    for (std::size_t i = 0; i < agents.size(); ++i)
      if (++since[i] > 240 || engine::HasReachedDestination(*agents[i])) {
        const float x = rnd(), z = rnd();
        agents[i]->SetDestination(engine::Vector3(x, 0, z));
        since[i] = 0;
      }
    realm.engine.Step();
  }
  state.counters["colliders"] = static_cast<double>(engine::PhysicsWorld::Current()->colliderCount());
}
BENCHMARK(BM_HundredAgentsWithBodiesWalking)->Unit(benchmark::kMicrosecond);

// The worst case for the triggers: all hundred cross the realm's middle at once, every hearing
// trigger overlapping dozens of others (thousands of trigger pairs a step).
void BM_HundredAgentsWithBodiesCrossingTheMiddle(benchmark::State& state) {
  Realm realm;
  std::vector<engine::NavMeshAgent*> agents = WalkersWithBodies();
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
BENCHMARK(BM_HundredAgentsWithBodiesCrossingTheMiddle)->Unit(benchmark::kMicrosecond);

// One physics step beside N static colliders (and one kinematic body walking among them): the
// statics cost nothing per step, so the time stays flat as N grows.
void BM_PhysicsStepBesideStatics(benchmark::State& state) {
  engine::Engine engine;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject* go = engine::GameObject::Create("Static");
    go->transform().SetPosition(engine::Vector3(static_cast<float>(i % 50) * 3, 0, static_cast<float>(i / 50) * 3));
    go->AddComponent<engine::BoxCollider>();
  }
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  walker->AddComponent<engine::CapsuleCollider>();
  walker->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  engine.Step();
  int frame = 0;
  for (auto _ : state) {
    walker->transform().SetPosition(engine::Vector3(static_cast<float>(frame++ % 100) * 0.5f, 0, 1.5f));
    engine.Step();
  }
}
BENCHMARK(BM_PhysicsStepBesideStatics)->Arg(0)->Arg(2000)->Unit(benchmark::kMicrosecond);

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

// A 160 m realm's bake: its ground, paths, walls, houses, trees and props, as the realm builders
// lay them out, at the realms' voxel size. Goal: under 50 ms.
void BM_BakeLargeRealmNavMesh(benchmark::State& state) {
  engine::Engine engine;
  engine::NavMesh::ResetToDefaults();
  engine::GameObject* level = engine::GameObject::Create("Level");
  auto box = [&](engine::Vector3 base, engine::Vector3 size, int layer, float yaw = 0) {
    engine::GameObject* go = engine::GameObject::Create("Block", level);
    go->SetLayer(layer);
    go->transform().SetPosition(base);
    go->transform().SetEulerAngles(engine::Vector3(0, yaw, 0));
    auto* c = go->AddComponent<engine::BoxCollider>();
    c->SetCenter(engine::Vector3(0, size.y * 0.5f, 0));
    c->SetSize(size);
  };
  box({0, -1, 0}, {160, 1, 160}, 9);
  for (int i = -3; i <= 3; ++i) {
    box({i * 20.0f, 0, 0}, {5, 0.05f, 150}, 10);
    box({0, 0, i * 20.0f}, {150, 0.05f, 5}, 10);
  }
  for (int side = 0; side < 4; ++side) {
    const float a = side < 2 ? (side ? 79.5f : -79.5f) : 0, b = side < 2 ? 0 : (side == 2 ? 79.5f : -79.5f);
    box({a, 0, b}, side < 2 ? engine::Vector3(1, 3, 160) : engine::Vector3(160, 3, 1), 16);
  }
  std::uint32_t seed = 12345;
  auto rnd = [&](float lo, float hi) {
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 40; ++i) box({rnd(-70, 70), 0, rnd(-70, 70)}, {rnd(4, 9), rnd(3, 8), rnd(4, 8)}, 16, rnd(0, 90));
  for (int i = 0; i < 200; ++i) box({rnd(-75, 75), 0, rnd(-75, 75)}, {0.5f, rnd(2, 5), 0.5f}, 11);
  for (int i = 0; i < 80; ++i) box({rnd(-75, 75), 0, rnd(-75, 75)}, {rnd(0.8f, 2.5f), rnd(0.5f, 2), rnd(0.8f, 2.5f)}, 11, rnd(0, 90));
  auto* surface = level->AddComponent<engine::NavMeshSurface>();
  surface->voxelSize = 0.3f;
  surface->walkableLayerMask = (1u << 9) | (1u << 10);
  surface->startPoints = {engine::Vector3(0, 0, -40)};
  engine.Step();
  for (auto _ : state) benchmark::DoNotOptimize(surface->BuildNavMesh());
  state.counters["polygons"] = surface->navMeshData() ? surface->navMeshData()->polygonCount() : 0;
  engine::NavMesh::ResetToDefaults();
}
BENCHMARK(BM_BakeLargeRealmNavMesh)->Unit(benchmark::kMillisecond);

// A realm scene drawn at 1024 x 768 to a finished frame (llvmpipe when headless), from its
// player's camera, with its water's mirror: 0 the hub, 1 Quenmoor, 2 Zintobo2, 3 Orvessa,
// 4 Maxovars; the second argument 0 draws it without the sun's shadows. Goal: under 8 ms.
void BM_RealmFrameFinished(benchmark::State& state) {
  static const char* const kScenes[] = {"School_hub", "Quenmoor", "Zintobo2", "Orvessa", "Maxovars"};
  const char* name = kScenes[state.range(0)];
  const bool shadows = state.range(1) != 0;
  engine::Screen::SetResolution(1024, 768);
  engine::SceneCatalog::Clear();
  engine::NavMesh::ResetToDefaults();
  OmrikVault::RegisterRealmScenes();
  engine::Engine engine;
  engine.LoadSceneNow(name);
  engine.StepFrames(3);
  if (!shadows) engine::Light::mainDirectional()->SetShadowStrength(0);
  engine::GlRenderer::DrawScreen();
  engine::GlRenderer::Finish();
  int triangles = 0;
  for (auto _ : state) {
    engine.Step();
    engine::GlRenderer::DrawScreen();
    triangles = engine::GlRenderer::lastStats().triangles;
    engine::GlRenderer::Finish();
  }
  state.counters["triangles"] = triangles;
  state.SetLabel(std::string(name) + (shadows ? "" : ", no shadows"));
  engine::SceneCatalog::Clear();
  engine::NavMesh::ResetToDefaults();
}
BENCHMARK(BM_RealmFrameFinished)->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
