// Text: laying out and drawing a paragraph of each script with a warm glyph cache.
//   BM_LayoutParagraph: line breaking of a shaped paragraph (the measurement every label does).
//   BM_BuildGlyphRun: layout plus the positioned atlas quads a renderer draws.
//   BM_DrawLabel: a label through the software renderer onto a 480 x 320 screen.
//   BM_ShapeParagraph: shaping from cold (the cache of shaped texts bypassed by a changing text).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/text/TextShaper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

using namespace engine;

namespace {

// Maps the benchmark argument to its text. The same number indexes kScriptName and kFont, so the
// order here must match theirs: 0 Latin, 1 Cyrillic, and any other value the Japanese text. The
// literals have static lifetime, so callers may keep the pointer.
const char* Paragraph(int script) {
  switch (script) {
    case 0:
      return "Once upon a time a small fox lived at the edge of a quiet wood. Every morning she ran to the river "
             "to watch the fish jump, and every evening she told the owl what she had seen.";
    case 1:
      return "Жила-была маленькая лиса на краю тихого леса. Каждое утро она бегала к реке смотреть, как прыгают "
             "рыбы, а каждый вечер рассказывала сове, что видела.";
    default:
      return "むかしむかし、しずかなもりのはずれに、ちいさなきつねがすんでいました。まいあさ、きつねはかわへはしって"
             "いき、さかながはねるのをみました。そして、まいばん、みたことをふくろうにはなしました。";
  }
}
const char* kScriptName[] = {"Latin", "Cyrillic", "CJK"};
// Unlike the switch in Paragraph, these arrays have no fallback, so a new script needs an entry in
// both as well as a wider DenseRange below.
const char* kFont[] = {"DejaVu Sans", "DejaVu Sans", "Noto Sans CJK JP"};

// The 440 width matches the box in BM_BuildGlyphRun and the label's size in BM_DrawLabel, so all
// of them wrap the paragraph at the same width. Change them together to keep the results
// comparable.
TextLayoutSettings Settings(int script) {
  TextLayoutSettings s;
  s.fontSize = 22;
  s.lineHeight = 26;
  s.width = 440;
  s.font = kFont[script];
  return s;
}

void BM_LayoutParagraph(benchmark::State& state) {
  const int script = static_cast<int>(state.range(0));
  const TextLayoutSettings s = Settings(script);
  std::vector<TextLayoutLine> lines;
  // This untimed call takes the cost of shaping the text for the first time, which leaves the loop
  // with the repeated measurement.
  TextLayout::Measure(Paragraph(script), s, &lines);
  for (auto _ : state) benchmark::DoNotOptimize(TextLayout::Measure(Paragraph(script), s, &lines));
  state.SetLabel(kScriptName[script]);
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_LayoutParagraph)->DenseRange(0, 2);

void BM_BuildGlyphRun(benchmark::State& state) {
  const int script = static_cast<int>(state.range(0));
  const TextLayoutSettings s = Settings(script);
  GlyphRun run;
  const Rect box(0, 0, 440, 300);
  // Run once before timing, so first-use work on the glyphs does not count towards the loop.
  TextLayout::BuildGlyphRun(Paragraph(script), s, box, TextAnchor::UpperLeft, run);
  for (auto _ : state) {
    TextLayout::BuildGlyphRun(Paragraph(script), s, box, TextAnchor::UpperLeft, run);
    benchmark::DoNotOptimize(run.quads.data());
  }
  state.SetLabel(kScriptName[script]);
  state.counters["glyphs"] = static_cast<double>(run.quads.size());
}
BENCHMARK(BM_BuildGlyphRun)->DenseRange(0, 2);

void BM_DrawLabel(benchmark::State& state) {
  const int script = static_cast<int>(state.range(0));
  // The resolution is static state that outlives this function, hence the Reset at the end;
  // otherwise 480 x 320 would carry over into later benchmarks.
  Screen::SetResolution(480, 320);
  Engine engine;
  engine.CreateScene("Bench");
  RectTransform* canvas = RectTransform::CreateObject("Canvas");
  canvas->gameObject().AddComponent<Canvas>();
  RectTransform* rt = RectTransform::CreateObject("Label", canvas);
  rt->SetSizeDelta(Vector2(440, 300));
  Text* text = rt->gameObject().AddComponent<Text>();
  text->SetFont(Font::Create(kFont[script]));
  text->SetFontSize(22);
  text->SetText(Paragraph(script));
  FrameBuffer frame;
  // The first drawing is untimed. The loop then redraws an unchanged label without stepping the
  // engine, so frame logic stays out of the figure.
  SoftwareRenderer::RenderScreen(frame);
  for (auto _ : state) {
    SoftwareRenderer::RenderScreen(frame);
    benchmark::DoNotOptimize(frame.width());
  }
  state.SetLabel(kScriptName[script]);
  Screen::Reset();
}
BENCHMARK(BM_DrawLabel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_ShapeParagraph(benchmark::State& state) {
  // More variants than the cache of shaped texts holds, so that every call shapes.
  const int script = static_cast<int>(state.range(0));
  std::vector<std::string> variants;
  // Suffixes 0 to 63 make 64 distinct texts, built here so that string building is not timed.
  for (int i = 0; i < 64; ++i) variants.push_back(Paragraph(script) + std::to_string(i));
  std::size_t next = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextShaper::Shape(variants[next], kFont[script], true).units.size());
    // Wraps from 63 to 0, so a text returns only after the 63 others. A cache grown to hold all 64
    // would answer from the second round on, and the loop would stop measuring shaping.
    next = (next + 1) % variants.size();
  }
  state.SetLabel(kScriptName[script]);
}
BENCHMARK(BM_ShapeParagraph)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
