// What a screenshot adds to the frame it is taken in, on the game thread, at 1024 x 768: the
// screen drawn and read back, copied into a picture and handed to the encoder's thread (the PNG is
// encoded and written there while the frames go on; its wait is outside the timing). Compared
// with the same screen's frame drawn for a window without a screenshot, and with the whole PNG
// encode that used to run on the game thread. The goal: under 5 ms more than a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

RectTransform* Place(const char* name, RectTransform* parent, float x, float y, float w, float h) {
  return RectTransform::CreatePlaced(name, parent, x, y, w, h);
}

// A menu-like screen: a backdrop, 120 coloured tiles and 20 labels.
struct MenuScreen {
  Engine engine;
  std::vector<Image*> tiles;

  MenuScreen() {
    Screen::SetResolution(1024, 768);
    engine.CreateScene("Bench");
    RectTransform* canvas = RectTransform::CreateObject("Canvas");
    canvas->gameObject().AddComponent<Canvas>();
    Place("Backdrop", canvas, 0, 0, 1024, 768)->gameObject().AddComponent<Image>()->SetColor(Color(0.5f, 0.8f, 0.7f, 1));
    for (int i = 0; i < 120; ++i) {
      Image* tile = Place("Tile", canvas, static_cast<float>((i * 53) % 960), static_cast<float>((i * 37) % 700), 64, 64)
                        ->gameObject()
                        .AddComponent<Image>();
      tile->SetColor(Color(static_cast<float>(i % 7) / 7.0f, 0.4f, 0.6f, 1));
      tiles.push_back(tile);
    }
    for (int i = 0; i < 20; ++i) {
      Text* text = Place("Label", canvas, static_cast<float>((i % 4) * 250), static_cast<float>((i / 4) * 75), 240, 60)
                       ->gameObject()
                       .AddComponent<Text>();
      text->SetText("Label " + std::to_string(i));
      text->SetFontSize(24);
      text->SetColor(Color::black);
    }
    engine.StepFrames(3);
  }

  // Something moves every frame, so every frame is drawn.
  void Move(int frame) { tiles[0]->SetColor(Color(static_cast<float>(frame % 2), 0.4f, 0.6f, 1)); }
};

void BM_FrameDrawnForAWindow(benchmark::State& state) {
  MenuScreen screen;
  if (!ScreenRenderer::available()) {
    state.SkipWithError("no GL context");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    screen.Move(++frame);
    screen.engine.Step();
    ScreenRenderer::DrawForPresenting();
    GlRenderer::Finish();
  }
}
BENCHMARK(BM_FrameDrawnForAWindow)->Unit(benchmark::kMillisecond);

void BM_FrameWithAScreenshot(benchmark::State& state) {
  MenuScreen screen;
  if (!ScreenRenderer::available()) {
    state.SkipWithError("no GL context");
    return;
  }
  const std::string path = (std::filesystem::temp_directory_path() / ("bench-shot-" + std::to_string(::getpid()) + ".png")).string();
  int frame = 0;
  for (auto _ : state) {
    screen.Move(++frame);
    screen.engine.Step();
    ScreenRenderer::DrawForPresenting();
    // The screenshot step's game-thread part. A window's swap has taken the drawn picture, so the
    // step draws the screen again before reading it.
    ScreenRenderer::Invalidate();
    const FrameBuffer& shown = ScreenRenderer::Frame();
    std::future<std::string> written = ImageConversion::WritePNGInBackground(shown.width(), shown.height(), shown.pixels(), path);
    state.PauseTiming();
    written.wait();
    state.ResumeTiming();
  }
  std::filesystem::remove(path);
}
BENCHMARK(BM_FrameWithAScreenshot)->Unit(benchmark::kMillisecond);

void BM_PngEncodeOfTheScreen(benchmark::State& state) {
  MenuScreen screen;
  const FrameBuffer& shown = ScreenRenderer::Frame();
  Texture2D picture(shown.width(), shown.height(), TextureFormat::RGB24, false);
  picture.SetPixels32(shown.pixels());
  for (auto _ : state) benchmark::DoNotOptimize(picture.EncodeToPNG().size());
}
BENCHMARK(BM_PngEncodeOfTheScreen)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
