// Maxovars' crowd, headless: thirty walkers stepping aside and going through doors, six named
// characters wandering, and the player walking a loop among them. Measured: a whole frame
// without drawing, the characters' own code per frame (each of their components called once more
// outside the frame), and the heap allocations per frame in that steady state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "RealmBench.h"
#include "engine/core/CountingAllocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "realms/activities/ActivityManager.h"
#include "realms/characters/Npc.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/Inhabitants.h"
#include "realms/world/SceneKit.h"

namespace {

using namespace OmrikVault;

struct PeopledRealm : benchsupport::RealmBench {
  PeopledRealm() : RealmBench("Maxovars", RealmID::Maxovars) {
    engine::GameObject* ground = engine::GameObject::Find("CrowdGround");
    engine::GameObject* level = scene->CreateObject("NamedCharacters");
    LevelBuilder b(*scene, *level);
    const char* names[] = {"Grimmal", "Ostrel", "Brundo", "Clemmet", "Minnet", "Bimble"};
    for (int i = 0; i < 6; ++i)
      AddNamedCharacter(b, names[i], engine::Vector3(-15.0f + 6.0f * static_cast<float>(i), 0, 5), CharacterLook{},
                        static_cast<RealmsEventsManager::InteractionPoints>(i), ground->GetComponent<engine::BoxCollider>());
    loop = {engine::Vector3(-15, 0, -15), engine::Vector3(15, 0, -15), engine::Vector3(15, 0, 15), engine::Vector3(-15, 0, 15)};
    for (int f = 0; f < 600; ++f) Frame();
    for (auto* c : engine::GameObject::FindObjectsOfType<NpcMoveHandler>()) characters.emplace_back(c);
    for (auto* c : engine::GameObject::FindObjectsOfType<NpcInteractionPoint>()) characters.emplace_back(c);
  }
  // Handles: a walker that went through a door is gone.
  std::vector<engine::Handle<engine::Component>> characters;
};

void BM_CrowdFrame(benchmark::State& state) {
  PeopledRealm realm;
  const long before = engine::counting::Allocations();
  for (auto _ : state) realm.Frame();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(engine::counting::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["walkers"] = static_cast<double>(engine::GameObject::FindObjectsOfType<NetUser>().size());
}
BENCHMARK(BM_CrowdFrame)->Unit(benchmark::kMicrosecond);

void BM_CrowdCodePerFrame(benchmark::State& state) {
  PeopledRealm realm;
  for (auto _ : state) {
    realm.Frame();
    const auto start = std::chrono::steady_clock::now();
    for (const auto& h : realm.characters)
      if (engine::Component* c = h.Get(); c && !c->IsDestroyed()) {
        c->Update();
        c->LateUpdate();
      }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["components"] = static_cast<double>(realm.characters.size());
}
// A fixed count: the measured share is so small that a time target would run for minutes of frames.
BENCHMARK(BM_CrowdCodePerFrame)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
