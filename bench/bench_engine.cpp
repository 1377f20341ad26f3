// Cost of one frame of the engine against a plain loop of virtual calls over the same objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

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
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * components);
}
BENCHMARK(BM_EngineFrame)->Args({10000, 1000})->Args({10000, 0})->Args({0, 1000})->Unit(benchmark::kMicrosecond);

struct Plain {
  virtual ~Plain() = default;
  virtual void Update() = 0;
};
struct PlainSpinner : Plain {
  float angle = 0;
  void Update() override { angle += 0.5f; }
};

void BM_PlainVirtualLoop(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::unique_ptr<Plain>> objects;
  for (int i = 0; i < count; ++i) objects.push_back(std::make_unique<PlainSpinner>());
  for (auto _ : state) {
    for (auto& o : objects) o->Update();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
