// A drag frame of the stickers game at 1024 x 768: the game's own screen (camera canvas,
// palette and layers) with 60 palette entries made from the game's entry template, 40 of them
// pulled out onto the canvas, and one of those dragged. Each iteration moves the finger and
// steps one frame: the pointer event, the item placed under it, the drawing order of the 40
// sorted again, the companions' per-frame work, layout. "allocs/iter" counts heap allocations
// per frame once the drag is under way.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/core/Application.h"
#include "engine/render/ScreenRenderer.h"
#include "frame/save/Serialization.h"
#include "minigames/creative/painting/PaintingGameLevelSelectManager.h"
#include "minigames/creative/painting/PaintingGameLineHandler.h"
#include "minigames/creative/painting/PaintingGameManager.h"
#include "minigames/creative/painting/PaintingGameScene.h"
#include "minigames/creative/painting/PaintingGameSerialization.h"
#include "minigames/creative/painting/PaintingGameZoomHandler.h"
#include "engine/ui/Slider.h"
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

// The painting canvas at 1024 x 768 holding 300 strokes of 200 points (in a data folder of its
// own), while a new stroke grows a point a frame.
struct PaintingScreen {
  std::filesystem::path folder;
  std::unique_ptr<Engine> engine;
  PaintingGameManager* game = nullptr;
  PaintingGameLineHandler* lines = nullptr;

  PaintingScreen() {
    folder = std::filesystem::temp_directory_path() / "zorbel-bench-painting";
    std::filesystem::remove_all(folder);
    Application::SetPersistentDataPath(folder.string());
    Serialization::HaveRemovedLegacyVersionFolders = false;
    Screen::SetResolution(1024, 768);
    RegisterPaintingGameScene();
    engine = std::make_unique<Engine>();
    GameObject::Create("Gallery")->AddComponent<PaintingGameLevelSelectManager>()->LevelPath =
        "PaintingGamePictures/Hub/bench";
    engine->LoadSceneNow("PaintingGame");
    engine->StepFrames(2);
    game = PaintingGameManager::Get();
    lines = game->LineHandler.Get();
    for (int s = 0; s < 300; ++s) {
      PaintingGameSavedLineData line;
      line.LineWidth = 22;
      line.LineType = s % 2 ? PaintingLineType::Brush : PaintingLineType::Pencil;
      line.Color = PaintingColor(Color(0.2f + 0.002f * static_cast<float>(s), 0.5f, 0.7f, 1));
      for (int p = 0; p < 200; ++p) {
        const float t = static_cast<float>(p) * 0.03f + static_cast<float>(s);
        line.Positions.emplace_back(Vector3(512 + 300 * std::sin(t * 0.7f), 384 + 250 * std::cos(t * 1.1f), 0));
      }
      lines->DrawSavedLine(line, nullptr, *lines->LinesRoot.Get(), 1);
    }
    engine->Step();
  }
  ~PaintingScreen() {
    engine.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

void BM_PaintingFrameWhileAStrokeGrows(benchmark::State& state) {
  PaintingScreen screen;
  long i = 0;
  auto restart = [&] { screen.lines->LineStart(Vector2(300, 300)); };
  restart();
  ScreenRenderer::Frame();
  for (int k = 0; k < 20; ++k) {
    screen.lines->LineDraw(Vector2(300 + static_cast<float>(k), 300));
    screen.engine->Step();
  }
  const long before = engine::counting::Allocations();
  for (auto _ : state) {
    // A stroke keeps room for 1024 points; one that long is ended and another started.
    if (++i % 900 == 0) restart();
    screen.lines->LineDraw(Vector2(300 + static_cast<float>(i % 400), 300 + static_cast<float>(i % 97)));
    screen.engine->Step();
    ScreenRenderer::Invalidate();
    benchmark::DoNotOptimize(ScreenRenderer::Frame().pixels().data());
  }
  state.counters["allocs/iter"] = benchmark::Counter(
      static_cast<double>(engine::counting::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PaintingFrameWhileAStrokeGrows)->Unit(benchmark::kMillisecond);

// One step of the zoom slider: the picture rescaled and every stroke's width and points worked
// out again for the new view (300 strokes of 200 points).
void BM_PaintingZoomStep(benchmark::State& state) {
  PaintingScreen screen;
  PaintingGameZoomHandler* zoom = screen.game->ZoomHandler.Get();
  engine::Slider* slider = zoom->_ZoomSlider.Get();
  long i = 0;
  for (auto _ : state) {
    // SetValue calls ZoomInOut through the slider's listener, as a drag of the slider does.
    slider->SetValue(1.0f + 0.5f * static_cast<float>(++i % 10) / 10.0f);
  }
  benchmark::DoNotOptimize(zoom->ZoomSliderValue());
}
BENCHMARK(BM_PaintingZoomStep)->Unit(benchmark::kMicrosecond);

// The save after a stroke and the save after its undo, in turn: every iteration writes the file
// (a save of an unchanged painting writes nothing).
void BM_PaintingSave(benchmark::State& state) {
  PaintingScreen screen;
  PaintingGameSavedLineData stroke;
  stroke.LineWidth = 22;
  for (int p = 0; p < 200; ++p) stroke.Positions.emplace_back(Vector3(100 + 2.5f * static_cast<float>(p), 200, 0));
  engine::GameObject* root = screen.lines->LinesRoot.Get();
  bool added = false;
  for (auto _ : state) {
    if (added) {
      engine::GameObject::DestroyImmediate(&root->transform().children().back()->gameObject());
    } else {
      screen.lines->DrawSavedLine(stroke, nullptr, *root, 1);
    }
    added = !added;
    if (!screen.game->Save()) state.SkipWithError("the painting was not saved");
  }
}
BENCHMARK(BM_PaintingSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
