// The player's road in Quenmoor, headless: the player walks a loop through activity points, the
// storybook point and a camera volume, as a child's walk would. Measured: a whole frame without
// drawing, the realm code's own share of a frame (every component of the realm world called once
// more outside the frame), and the heap allocations per frame in that steady state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <typeinfo>
#include <vector>

#include "RealmBench.h"
#include "engine/core/CountingAllocator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "realms/world/SceneKit.h"

namespace {

using namespace OmrikVault;

struct WalkingRealm : benchsupport::RealmBench {
  WalkingRealm() : RealmBench("Quenmoor", RealmID::Sabrae) {
    // Through the jigsaw's point, the lake's camera volume and the storybook's point, and back.
    // (The camera volume shares its name with the rig's child camera; the volume is the one
    // under the trigger points.)
    for (const char* name : {"ActivityTrigger_JigsawGame", "LakeViewCamera", "StoryBookTrigger", "PlayerStart"})
      for (engine::GameObject* go : AllNamed(name))
        if (!go->transform().parent() || go->transform().parent()->gameObject().name() != "StateDrivenCamera")
          loop.push_back(go->transform().position());
    // The realm world's own components, for the realm-code measure.
    Walk([&](engine::GameObject& go) {
      for (auto& c : go.components())
        if (std::string(typeid(*c).name()).find("OmrikVault") != std::string::npos) realmComponents.push_back(c.get());
    });
    for (int f = 0; f < 600; ++f) Frame();  // into the loop, every point passed once
  }
  template <class F>
  void Walk(F&& f) {
    std::vector<engine::Transform*> stack(scene->roots().begin(), scene->roots().end());
    while (!stack.empty()) {
      engine::Transform* t = stack.back();
      stack.pop_back();
      f(t->gameObject());
      for (engine::Transform* c : t->children()) stack.push_back(c);
    }
  }
  std::vector<engine::GameObject*> AllNamed(const std::string& name) {
    std::vector<engine::GameObject*> out;
    Walk([&](engine::GameObject& go) {
      if (go.name() == name) out.push_back(&go);
    });
    return out;
  }
  std::vector<engine::Component*> realmComponents;
};

void BM_QuenmoorWalkingFrame(benchmark::State& state) {
  WalkingRealm realm;
  const long before = engine::counting::Allocations();
  for (auto _ : state) realm.Frame();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(engine::counting::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["loop_points"] = static_cast<double>(realm.loop.size());
}
BENCHMARK(BM_QuenmoorWalkingFrame)->Unit(benchmark::kMicrosecond);

void BM_QuenmoorRealmCodePerFrame(benchmark::State& state) {
  WalkingRealm realm;
  for (auto _ : state) {
    realm.Frame();
    const auto start = std::chrono::steady_clock::now();
    for (engine::Component* c : realm.realmComponents) {
      c->Update();
      c->LateUpdate();
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["components"] = static_cast<double>(realm.realmComponents.size());
}
BENCHMARK(BM_QuenmoorRealmCodePerFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
