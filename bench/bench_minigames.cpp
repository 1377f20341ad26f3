// A drag frame of the stickers game at 1024 x 768: the game's own screen (camera canvas,
// palette and layers) with 60 palette entries made from the game's entry template, 40 of them
// pulled out onto the canvas, and one of those dragged. Each iteration moves the finger and
// steps one frame: the pointer event, the item placed under it, the drawing order of the 40
// sorted again, the companions' per-frame work, layout. "allocs/iter" counts heap allocations
// per frame once the drag is under way.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/creative/stickers/StickersGameScene.h"
#include "minigames/creative/stickers/StickersMiniGameManager.h"
#include "minigames/shared/GameScreenKit.h"

#include "engine/core/CountingAllocator.h"

using namespace engine;
using namespace OmrikVault;

namespace {

struct StickersScreen {
  Engine engine;
  EventSystem* events = nullptr;
  StickersGameDraggable* dragged = nullptr;
  Vector2 at;

  StickersScreen() {
    Screen::SetResolution(1024, 768);
    RegisterStickersGameScene();
    Scene& scene = engine.CreateScene("Bench");
    GameScreen screen = BuildGameScreen(scene, "Bench", Color::white);
    RectTransform* layer = StretchedBox("OthersRoot", screen.canvas);
    PaletteView palette = BuildPalette(screen.canvas, 112, {});
    events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    std::vector<StickersGameDraggable*> items;
    for (int i = 0; i < 60; ++i) {
      GameObject* entry = Resources::Instantiate(StickersMiniGameManager::kEntryTemplate, &palette.content->transform());
      entry->SetName("brush_" + std::to_string(i));
      auto* sticker = entry->GetComponent<StickersGameSticker>();
      sticker->Draggable.Get()->ParentWhileActive = &layer->gameObject();
      entry->SetActive(true);
      items.push_back(sticker->Draggable.Get());
    }
    engine.StepFrames(3);
    for (int i = 0; i < 40; ++i) {
      items[i]->PullAwayFromScrollBar();
      items[i]->transform().SetLocalPosition(Vector3(-400.0f + 19.0f * i, -300.0f + 15.0f * (i % 37), 0));
    }
    dragged = items[0];
    engine.StepFrames(3);
    // Press on the dragged sticker and move past the drag threshold: the drag is under way.
    at = RectTransformUtility::WorldToScreenPoint(screen.camera->canvasCamera(), dragged->transform().position());
    events->InjectPointerDown(0, at);
    engine.Step();
    events->InjectPointerMove(0, at + Vector2(30, 30));
    engine.StepFrames(2);
    // The press selects the sticker on top there, which is the one being dragged.
    if (GameObject* selected = StickersGameDraggable::State().lastDraggable.Get())
      dragged = selected->GetComponent<StickersGameDraggable>();
  }
};

void BM_StickersDragFrame(benchmark::State& state) {
  StickersScreen screen;
  long i = 0;
  // Warm up: every list and scratch buffer at its working size.
  for (int k = 0; k < 20; ++k) {
    screen.events->InjectPointerMove(0, screen.at + Vector2(static_cast<float>(k % 40) * 5.0f, static_cast<float>(k % 23) * 7.0f));
    screen.engine.Step();
  }
  const long before = engine::counting::Allocations();
  for (auto _ : state) {
    screen.events->InjectPointerMove(0, screen.at + Vector2(static_cast<float>(i % 40) * 5.0f, static_cast<float>(i % 23) * 7.0f));
    screen.engine.Step();
    ++i;
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(engine::counting::Allocations() - before) / static_cast<double>(state.iterations()));
  state.counters["on_canvas"] = static_cast<double>(StickersGameDraggable::State().onCanvas.size());
  state.counters["moving"] = screen.dragged->IsMoving ? 1 : 0;
}
BENCHMARK(BM_StickersDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
