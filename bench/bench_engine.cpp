// Cost of one frame of the engine against a plain loop of virtual calls over as many heap
// objects, and the cost of tearing down many objects at once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

#include "engine/core/CountingAllocator.h"
#include "engine/core/Subscription.h"

using namespace engine;

namespace {

struct Spinner : Component {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};

struct Sleeper : Component {
  Routine Sleep() {
    while (true) co_await Seconds(1000);
  }
  void Start() override { StartRoutine(Sleep()); }
};

// A frame of `components` per-frame hooks and `routines` waiting routines.
void BM_EngineFrame(benchmark::State& state) {
  const int components = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  Engine engine;
  Scene& s = engine.CreateScene("Bench");
  for (int i = 0; i < components; ++i) s.CreateObject("o")->AddComponent<Spinner>();
  for (int i = 0; i < routines; ++i) s.CreateObject("r")->AddComponent<Sleeper>();
  engine.StepFrames(3);
  const long before = counting::Allocations();
  for (auto _ : state) engine.Step();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(counting::Allocations() - before) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * components);
}
BENCHMARK(BM_EngineFrame)
    ->Args({10000, 1000})
    ->Args({100000, 10000})
    ->Args({10000, 0})
    ->Args({0, 1000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// The baseline: a loop of virtual calls over heap objects of three classes. The classes have
// external linkage and the objects are made through an opaque choice, so the compiler can
// neither see the only override nor guess one: every call stays indirect, as the engine's are.
// The classes come in runs (as components of a kind are made together), so that the branch
// predictor sees what it sees in the engine's lists, where the frame benchmark's components are
// all of one class.
struct PlainBehaviour {
  virtual ~PlainBehaviour() = default;
  virtual void Update() = 0;
};
struct PlainSpinner : PlainBehaviour {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};
struct PlainCounter : PlainBehaviour {
  int ticks = 0;
  void Update() override { ++ticks; }
};
struct PlainMover : PlainBehaviour {
  float x = 0, v = 1;
  void Update() override { x += v * 0.016f; }
};

[[gnu::noinline]] PlainBehaviour* MakePlain(int kind) {
  switch (kind) {
    case 0: return new PlainSpinner;
    case 1: return new PlainCounter;
    default: return new PlainMover;
  }
}

namespace {

void BM_PlainVirtualLoop(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<PlainBehaviour>> owned;
  std::vector<PlainBehaviour*> objects;
  for (int i = 0; i < count; ++i) {
    int kind = static_cast<int>(static_cast<long>(i) * 3 / count);
    benchmark::DoNotOptimize(kind);
    owned.emplace_back(MakePlain(kind));
    objects.push_back(owned.back().get());
  }
  PlainBehaviour* const* items = objects.data();
  benchmark::DoNotOptimize(items);
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) items[i]->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The same loop with the three classes interleaved: every call a likely misprediction.
void BM_PlainVirtualLoopMixed(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<PlainBehaviour>> owned;
  std::vector<PlainBehaviour*> objects;
  for (int i = 0; i < count; ++i) {
    int kind = (i * 7) % 3;
    benchmark::DoNotOptimize(kind);
    owned.emplace_back(MakePlain(kind));
    objects.push_back(owned.back().get());
  }
  PlainBehaviour* const* items = objects.data();
  benchmark::DoNotOptimize(items);
  for (auto _ : state) {
    for (int i = 0; i < count; ++i) items[i]->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainVirtualLoopMixed)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Destroying `count` root objects that each run a routine, all in one frame.
void BM_DestroyMany(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  Scene& s = engine.CreateScene("Bench");
  std::vector<GameObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();
    objects.clear();
    for (int i = 0; i < count; ++i) {
      GameObject* go = s.CreateObject("d");
      go->AddComponent<Sleeper>();
      objects.push_back(go);
    }
    engine.Step();  // starts run, routines begin
    state.ResumeTiming();
    for (GameObject* go : objects) GameObject::Destroy(go);
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyMany)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// --- teardown on every path: each grows linearly (10k, 30k, 100k) ---

// DestroyImmediate of `count` roots with a routine each, oldest first, and the flush that frees
// them.
void BM_DestroyImmediateRootsOldestFirst(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  Scene& s = engine.CreateScene("Bench");
  std::vector<GameObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();
    objects.clear();
    for (int i = 0; i < count; ++i) {
      GameObject* go = s.CreateObject("d");
      go->AddComponent<Sleeper>();
      objects.push_back(go);
    }
    engine.Step();
    state.ResumeTiming();
    for (GameObject* go : objects) GameObject::DestroyImmediate(go);
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyImmediateRootsOldestFirst)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// DestroyImmediate of the `count` children of one object, oldest first, and the flush.
void BM_DestroyImmediateChildrenOldestFirst(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  Scene& s = engine.CreateScene("Bench");
  GameObject* parent = s.CreateObject("parent");
  std::vector<GameObject*> objects;
  for (auto _ : state) {
    state.PauseTiming();
    objects.clear();
    for (int i = 0; i < count; ++i) {
      GameObject* go = s.CreateObject("c", parent);
      go->AddComponent<Spinner>();
      objects.push_back(go);
    }
    engine.Step();
    state.ResumeTiming();
    for (GameObject* go : objects) GameObject::DestroyImmediate(go);
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyImmediateChildrenOldestFirst)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Ending `count` subscriptions to one event, oldest first (as their subscribers go in creation
// order).
struct Announcer : Component {
  Event<int> changed;
};
void BM_RemoveSubscriptionsOfOneEvent(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  Scene& s = engine.CreateScene("Bench");
  auto* source = s.CreateObject("source")->AddComponent<Announcer>();
  std::vector<Subscription> subscriptions(static_cast<std::size_t>(count));
  int heard = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (auto& sub : subscriptions) sub = Subscription::To(*source, &Announcer::changed, [&heard](int v) { heard += v; });
    state.ResumeTiming();
    for (auto& sub : subscriptions) sub.Reset();
  }
  benchmark::DoNotOptimize(heard);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RemoveSubscriptionsOfOneEvent)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A chain `count` levels deep, each level with a component: destroyed from its root, and
// unloaded with its scene.
void BM_DestroyChain(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool unload = state.range(1) != 0;
  Engine engine;
  engine.CreateScene("Base");
  for (auto _ : state) {
    state.PauseTiming();
    Scene& s = engine.CreateScene("Chain");
    GameObject* root = s.CreateObject("0");
    GameObject* at = root;
    for (int i = 1; i < count; ++i) {
      at = s.CreateObject("n", at);
      at->AddComponent<Spinner>();
    }
    engine.Step();
    state.ResumeTiming();
    if (unload)
      engine.UnloadSceneAsync(s);
    else
      GameObject::Destroy(root);
    engine.Step();
    state.PauseTiming();
    if (!unload) {
      engine.UnloadSceneAsync(s);
      engine.Step();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyChain)
    ->ArgNames({"levels", "unload"})
    ->Args({10000, 0})
    ->Args({30000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// Unloading a scene of `count` roots, each with a component.
void BM_UnloadScene(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine;
  engine.CreateScene("Base");
  for (auto _ : state) {
    state.PauseTiming();
    Scene& s = engine.CreateScene("Level");
    for (int i = 0; i < count; ++i) s.CreateObject("u")->AddComponent<Spinner>();
    engine.Step();
    state.ResumeTiming();
    engine.UnloadSceneAsync(s);
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_UnloadScene)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
