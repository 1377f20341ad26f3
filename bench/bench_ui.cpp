// Cost of routing pointer input through a screen of 1,000 interface elements (20 panels in a
// vertical layout, each a grid of 50 buttons with an icon), and of a frame of that screen when
// nothing happens. "allocs/iter" counts heap allocations per iteration once the screen has
// settled: a static screen and a routed tap should need none.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/core/Screen.h"

#include "engine/core/CountingAllocator.h"

using namespace engine;

namespace {

// Each benchmark builds its own screen before its timed loop, so construction is not measured. The
// button listeners capture this object's address, so it must stay where it was built while they
// can still fire. The engine is the first member: it exists before the constructor creates objects
// and is destroyed last.
struct UiScreen {
  Engine engine;
  EventSystem* events = nullptr;
  long clicks = 0;

  UiScreen() {
    Screen::SetResolution(1920, 1080);
    engine.CreateScene("Bench");
    RectTransform* canvasRect = RectTransform::CreateObject("Canvas");
    canvasRect->gameObject().AddComponent<Canvas>();
    canvasRect->gameObject().AddComponent<GraphicRaycaster>();
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();

    RectTransform* column = RectTransform::CreateObject("Column", canvasRect);
    column->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    column->SetSizeDelta(Vector2::zero);
    column->gameObject().AddComponent<VerticalLayoutGroup>();
    for (int p = 0; p < 20; ++p) {
      RectTransform* panel = RectTransform::CreateObject("Panel", column);
      panel->gameObject().AddComponent<Image>();
      auto* grid = panel->gameObject().AddComponent<GridLayoutGroup>();
      grid->SetCellSize(Vector2(36, 20));
      grid->SetSpacing(Vector2(2, 2));
      grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
      // Two rows for 24 buttons make 12 columns: the cells and their gaps take 12 x 36 + 11 x 2 =
      // 454 units across and 2 x 20 + 2 = 42 down.
      grid->SetConstraintCount(2);
      for (int b = 0; b < 24; ++b) {
        RectTransform* button = RectTransform::CreateObject("Button", panel);
        button->gameObject().AddComponent<Image>();
        button->gameObject().AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
        RectTransform* icon = RectTransform::CreateObject("Icon", button);
        icon->SetSizeDelta(Vector2(10, 10));
        // Icons opt out of ray casts, so a tap over one is left to the button beneath it.
        icon->gameObject().AddComponent<Image>()->SetRaycastTarget(false);
      }
    }
    // 20 panels + 20 x 24 buttons + as many icons + column and canvas: about 1,000 elements.
    engine.StepFrames(5);
  }
};

void BM_UiTap(benchmark::State& state) {
  UiScreen screen;
  int i = 0;
  // Warm the per-pointer records and the hit list.
  screen.events->InjectPointerDown(0, Vector2(20, 20));
  screen.events->InjectPointerUp(0, Vector2(20, 20));
  screen.events->Process();
  // Read after the warm-up tap, so first-use allocations do not count against the timed loop.
  long before = engine::counting::Allocations();
  for (auto _ : state) {
    // Strides of 37 and 53 scatter the taps over x 10 to 909 and y 10 to 1009: tap 30 lands at
    // (220, 600). The pairs repeat after 9,000 taps.
    Vector2 at(static_cast<float>(10 + (i * 37) % 900), static_cast<float>(10 + (i * 53) % 1000));
    screen.events->InjectPointerDown(0, at);
    screen.events->InjectPointerUp(0, at);
    screen.events->Process();
    ++i;
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(engine::counting::Allocations() - before) / static_cast<double>(state.iterations()));
  // A total over the run, not a rate. A zero here would mean that the taps timed had missed the
  // buttons.
  state.counters["clicks"] = static_cast<double>(screen.clicks);
}
BENCHMARK(BM_UiTap)->Unit(benchmark::kMicrosecond);

// The pointer goes down once and is not released, so each timed move is handled with the press
// still held. Only the event system runs here, not a whole engine frame.
void BM_UiDragFrame(benchmark::State& state) {
  UiScreen screen;
  screen.events->InjectPointerDown(0, Vector2(30, 30));
  screen.events->Process();
  int i = 0;
  long before = engine::counting::Allocations();
  for (auto _ : state) {
    // Sweeps x from 30 to 229 one unit at a time, then jumps back to 30.
    screen.events->InjectPointerMove(0, Vector2(30 + static_cast<float>(i % 200), 30));
    screen.events->Process();
    ++i;
  }
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(engine::counting::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UiDragFrame)->Unit(benchmark::kMicrosecond);

void BM_UiStaticFrame(benchmark::State& state) {
  UiScreen screen;
  long before = engine::counting::Allocations();
  // No input is injected. The frames stepped by the constructor have already run, so building the
  // layout is not part of the count.
  for (auto _ : state) screen.engine.Step();
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(engine::counting::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UiStaticFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
