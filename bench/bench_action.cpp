// Frames of the action games at 1024 x 768, each iteration one engine step; "allocs/iter" counts
// heap allocations per frame once the game is under way.
//   BM_GestureTracingFrame: the tracing game waiting for the finger, held off the next piece
//     (the trace's one distance test, the smoke and fire, the two sound loops, the interface).
//   BM_SurfingDrawingFrame: the surfing game with its pattern shown (the skyline scrolling and
//     levelling, the background, the hand hint, the dots).
//   BM_TrailFrame: a trail of five seconds behind an object moving every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/CountingAllocator.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/EventSystem.h"
#include "minigames/action/brevik/BrevikGameScene.h"
#include "minigames/action/gesture/GestureGameManager.h"
#include "minigames/action/gesture/GestureGameScene.h"

using namespace engine;
using namespace OmrikVault;

namespace {

struct Game {
  explicit Game(const char* scene) {
    Screen::SetResolution(1024, 768);
    engine = std::make_unique<Engine>();
    input = std::make_unique<InputSystem>(*engine);
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    engine->LoadSceneNow(scene);
  }
  std::unique_ptr<Engine> engine;
  std::unique_ptr<InputSystem> input;
};

template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
  for (int k = 0; k < 120; ++k) frame();  // every buffer at its working size
  const long before = counting::Allocations();
  for (auto _ : state) frame();
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(counting::Allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_GestureTracingFrame(benchmark::State& state) {
  RegisterGestureGameScenes();
  Game game("GestureGame");
  std::vector<GestureGameManager*> cores;
  game.engine->FindObjectsOfType(cores, false);
  cores[0]->_UseDebugPattern = true;
  cores[0]->_DebugPattern = "Spiral";
  for (int i = 0; i < 2000 && cores[0]->CurrentState() != GestureGameState::AttemptingPattern; ++i) game.engine->Step();
  game.input->injector().FingerDown(0, Vector2(20, 20));
  game.engine->StepFrames(2);
  Measure(state, [&] { game.engine->Step(); });
  state.counters["next_piece"] = cores[0]->PieceToHitNext();
}
BENCHMARK(BM_GestureTracingFrame)->Unit(benchmark::kMicrosecond);

void BM_SurfingDrawingFrame(benchmark::State& state) {
  RegisterBrevikGameScene();
  Game game("BrevikGame");
  game.engine->StepSeconds(3);
  Measure(state, [&] { game.engine->Step(); });
}
BENCHMARK(BM_SurfingDrawingFrame)->Unit(benchmark::kMicrosecond);

void BM_TrailFrame(benchmark::State& state) {
  Engine e;
  e.CreateScene("Trail");
  GameObject* o = GameObject::Create("Rocket");
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->minVertexDistance = 1;
  float x = 0;
  Measure(state, [&] {
    x += 3;
    o->transform().SetPosition(Vector3(x, 0, 0));
    e.Step();
  });
  state.counters["points"] = trail->pointCount();
}
BENCHMARK(BM_TrailFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
