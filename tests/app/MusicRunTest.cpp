// The music board through the app with --audio-out: three loops switched on at different
// moments are in step in the WAV: over a stretch after they are all on, the file is one mix of
// the three loops each at the same place of the board's cycle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "app/AppOptions.h"
#include "app/ZorbelApp.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"

namespace {

constexpr int kRate = 48000;
constexpr int kFrameSamples = 800;
// The board rewinds on the first frame past 8 s: its cycle is 481 frames long, in which an
// 8-second loop plays through once and starts again for the last frame.
constexpr int kCycle = 481 * kFrameSamples;

double LoopAt(const engine::AudioClip& loop, int into) {
  if (into >= loop.samples()) into -= loop.samples();
  return into >= 0 && into < loop.samples() ? loop.data()[static_cast<std::size_t>(into)] : 0;
}

// The file's left channel and a clip's samples (mono) from `offset` over `length`.
double At(const engine::AudioClip& wav, int i) { return wav.data()[2 * static_cast<std::size_t>(i)]; }

TEST(MusicRunTest, ThreeLoopsSwitchedOnAtDifferentMomentsPlayInStep) {
  const auto dir = std::filesystem::temp_directory_path() / ("zorbel-music-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  zorbel::AppOptions options;
  options.quiet = true;
  options.dataDir = (dir / "data").string();
  options.scriptFile = std::string(ZORBEL_SOURCE_DIR) + "/tests/app/music.script";
  options.audioOut = (dir / "music.wav").string();
  ASSERT_EQ(zorbel::RunApp(options), 0);
  engine::SceneCatalog::Clear();
  engine::TemplateCatalog::Clear();
  auto wav = engine::AudioClip::Load(options.audioOut, engine::AudioClipLoadType::DecompressOnLoad);
  ASSERT_TRUE(wav);
  std::array<engine::AudioClipPtr, 3> loops = {
      engine::AudioClip::LoadResource("Audio/MusicGame/Sabrae/Drums_1", engine::AudioClipLoadType::DecompressOnLoad),
      engine::AudioClip::LoadResource("Audio/MusicGame/Sabrae/Bass_1", engine::AudioClipLoadType::DecompressOnLoad),
      engine::AudioClip::LoadResource("Audio/MusicGame/Sabrae/Tune_1", engine::AudioClipLoadType::DecompressOnLoad)};
  for (const auto& loop : loops) ASSERT_TRUE(loop);
  const int frames = wav->samples();
  const int length = kRate / 2;
  // Every place the cycle could have begun (plays start on a frame's first sample): the one where
  // the last 4 s of the file are best explained as a mix of the three loops.
  const int end = frames - kRate;
  const int from = end - 4 * kRate;
  double bestResidual = 1e9;
  for (int origin = from - kCycle; origin < from; origin += kFrameSamples) {
    // Least squares for three gains over the stretch [from, from + length), each loop at its
    // place in the cycle that began at `origin` (and again every 8 s).
    double a[3][3] = {}, b[3] = {}, yy = 0;
    for (int i = from; i < from + length; ++i) {
      const int into = (i - origin) % kCycle;
      double x[3];
      for (int k = 0; k < 3; ++k) x[k] = LoopAt(*loops[k], into);
      const double y = At(*wav, i);
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) a[r][c] += x[r] * x[c];
        b[r] += x[r] * y;
      }
      yy += y * y;
    }
    // Solve by Cramer's rule.
    auto det = [](const double m[3][3]) {
      return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
             m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double d = det(a);
    if (std::fabs(d) < 1e-12 || yy <= 0) continue;
    double g[3];
    for (int k = 0; k < 3; ++k) {
      double m[3][3];
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m[r][c] = c == k ? b[r] : a[r][c];
      g[k] = det(m) / d;
    }
    double residual = 0;
    for (int i = from; i < from + length; ++i) {
      const int into = (i - origin) % kCycle;
      double model = 0;
      for (int k = 0; k < 3; ++k) model += g[k] * LoopAt(*loops[k], into);
      residual += std::pow(At(*wav, i) - model, 2);
    }
    if (g[0] > 0.05 && g[1] > 0.05 && g[2] > 0.05) bestResidual = std::min(bestResidual, residual / yy);
  }
  // All three loops, each clearly there, explain the file to within a few per cent.
  EXPECT_LT(bestResidual, 0.05);
  std::filesystem::remove_all(dir);
}

}  // namespace
