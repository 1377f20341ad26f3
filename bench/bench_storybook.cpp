// The storybook reader's costs on its 96-side Sabrae book at 1024 x 768:
//   a turning frame on the game thread (the corner following the finger, the fold's masks and
//   shadows moved, the engine's frame around it), the same with the frame submitted to GL, and
//   with the frame finished (glFinish: on llvmpipe the drawing itself), each with every paper
//   stacked (transparent pages) or only the spread's neighbours;
//   a frame of a scripted turn (a swipe's: the corner carried along its curve, and the commit
//   and restack once a turn ends, turning forth and back between spreads 20 and 21);
//   building the book (papers added, page sides laid out, pictures and texts).
// "allocs/iter" counts heap allocations per iteration once the turn is under way.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/CountingAllocator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ScreenRenderer.h"
#include "storybook/book/AutoFlip.h"
#include "storybook/book/Quiremo.h"
#include "storybook/data/StoryBookData.h"
#include "storybook/reader/StoryBookManager.h"
#include "storybook/scene/StoryBookScene.h"

using namespace OmrikVault;

namespace {

struct Reader {
  engine::Engine engine;
  StoryBookScene::Parts parts;

  explicit Reader(bool transparentPages, bool build = true) {
    engine::Screen::SetResolution(1024, 768);
    StoryBookScene::RegisterTemplates();
    engine::SceneCatalog::Register("BenchBook", [this, transparentPages](engine::Scene& s) {
      StoryBookScene::Options options;
      options.realms = {};
      options.openBook = false;
      options.transparentPages = transparentPages;
      parts = StoryBookScene::Build(s, options);
    });
    engine.LoadSceneNow("BenchBook");
    engine.StepFrames(2);
    if (build) parts.reader->InitialiseBook(Book(), RealmID::Sabrae);
    // A realm book ends at N/2 + 1 (set by the reader when a save exists; none here).
    parts.book->EndFlippingPaper = 96 / 2 + 1;
  }

  static const StoryBookData& Book() {
    static const StoryBookData data = *StoryBookResources::LoadRealmBook(RealmID::Sabrae);
    return data;
  }

  // Lifts the right page of spread 20 and lets the corner wander.
  void StartTurn() {
    parts.book->SetCurrentPaper(20);
    parts.book->DragRightPageToPoint({390, -290, 0});
    for (int i = 0; i < 20; ++i) Frame(i);
  }
  void Frame(long i) {
    static const engine::Vector3 targets[] = {{200, -100, 0}, {-150, 50, 0}, {300, 200, 0}, {-300, -250, 0}};
    parts.book->FollowPointer(targets[(i / 15) % 4], 1.0f / 60.0f);
    engine.Step();
  }
};

void Allocations(benchmark::State& state, long before) {
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(engine::counting::Allocations() - before) / static_cast<double>(state.iterations()));
}

void BM_TurningFrameGameThread(benchmark::State& state) {
  Reader reader(state.range(0) != 0);
  reader.StartTurn();
  long i = 0;
  const long before = engine::counting::Allocations();
  for (auto _ : state) reader.Frame(i++);
  Allocations(state, before);
}
BENCHMARK(BM_TurningFrameGameThread)->ArgName("transparentPages")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ScriptedTurnFrame(benchmark::State& state) {
  Reader reader(state.range(0) != 0);
  AutoFlip& flip = *reader.parts.autoFlip;
  reader.parts.book->SetCurrentPaper(20);
  auto frame = [&] {
    if (!flip.isPageFlipping) {
      if (reader.parts.book->currentPaper == 20) flip.FlipRightPage();
      else flip.FlipLeftPage();
    }
    reader.engine.Step();
  };
  for (int i = 0; i < 150; ++i) frame();  // warm up, past a whole turn
  const long before = engine::counting::Allocations();
  for (auto _ : state) frame();
  Allocations(state, before);
}
BENCHMARK(BM_ScriptedTurnFrame)->ArgName("transparentPages")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TurningFrameSubmitted(benchmark::State& state) {
  Reader reader(state.range(0) != 0);
  reader.StartTurn();
  engine::GlRenderer::DrawScreen();
  engine::GlRenderer::Finish();
  long i = 0;
  const long before = engine::counting::Allocations();
  for (auto _ : state) {
    reader.Frame(i++);
    benchmark::DoNotOptimize(engine::GlRenderer::DrawScreen());
    state.PauseTiming();
    engine::GlRenderer::Finish();  // the card's work is not the game thread's
    state.ResumeTiming();
  }
  Allocations(state, before);
  state.counters["draws"] = engine::GlRenderer::lastStats().drawCalls;
}
BENCHMARK(BM_TurningFrameSubmitted)->ArgName("transparentPages")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TurningFrameFinished(benchmark::State& state) {
  Reader reader(state.range(0) != 0);
  reader.StartTurn();
  engine::GlRenderer::DrawScreen();
  engine::GlRenderer::Finish();
  long i = 0;
  for (auto _ : state) {
    reader.Frame(i++);
    engine::GlRenderer::DrawScreen();
    engine::GlRenderer::Finish();
  }
}
BENCHMARK(BM_TurningFrameFinished)->ArgName("transparentPages")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BuildBook96(benchmark::State& state) {
  const StoryBookData& data = Reader::Book();
  for (auto _ : state) {
    state.PauseTiming();
    auto reader = std::make_unique<Reader>(false, false);
    state.ResumeTiming();
    reader->parts.reader->InitialiseBook(data, RealmID::Sabrae);
    state.PauseTiming();
    reader.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildBook96)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
