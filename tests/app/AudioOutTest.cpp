// A scripted run with --audio-out: the WAV holds the hub music from the start of the main menu,
// Sabrae's music after the realm change and the click of a pressed button. Each is found by its
// own samples: the mix runs in simulated time and a play starts at a frame's first sample, so a
// clip shows up in the file as itself, scaled, at a multiple of a frame's 800 samples.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/AppOptions.h"
#include "app/ZorbelApp.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Scene.h"

namespace {

constexpr int kFrameSamples = 800;
constexpr int kRate = 48000;

struct Wav {
  std::vector<float> samples;  // interleaved stereo
  int frames() const { return static_cast<int>(samples.size() / 2); }
};

// How much of the file over [from, from + length) is the clip from `clipOffset` on: the
// normalised correlation of the two, 1 when the file is the clip alone at any level.
double Match(const Wav& wav, const engine::AudioClip& clip, int from, int clipOffset, int length) {
  double xy = 0, xx = 0, yy = 0;
  const bool stereo = clip.channels() == 2;
  for (int i = 0; i < length; ++i) {
    const int f = from + i, c = clipOffset + i;
    if (f < 0 || f >= wav.frames() || c < 0 || c >= clip.samples()) return 0;
    for (int ch = 0; ch < 2; ++ch) {
      const double x = wav.samples[2 * static_cast<std::size_t>(f) + ch];
      const double y = clip.data()[stereo ? 2 * static_cast<std::size_t>(c) + ch : static_cast<std::size_t>(c)];
      xy += x * y;
      xx += x * x;
      yy += y * y;
    }
  }
  return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

// The frame-aligned start, from `after` on, at which a stretch of the clip `into` seconds after
// its start matches best; and how well.
std::pair<int, double> FindStart(const Wav& wav, const engine::AudioClip& clip, int after, double into, double window) {
  std::pair<int, double> best{-1, 0};
  const int offset = static_cast<int>(into * kRate), length = static_cast<int>(window * kRate);
  for (int start = after; start + offset + length < wav.frames(); start += kFrameSamples) {
    const double m = Match(wav, clip, start + offset, offset, length);
    if (m > best.second) best = {start, m};
  }
  return best;
}

double Rms(const Wav& wav, int from, int length) {
  double sum = 0;
  for (int i = from; i < from + length; ++i)
    for (int ch = 0; ch < 2; ++ch) sum += std::pow(wav.samples[2 * static_cast<std::size_t>(i) + ch], 2);
  return std::sqrt(sum / (2.0 * length));
}

engine::AudioClipPtr Clip(const char* path) {
  return engine::AudioClip::LoadResource(path, engine::AudioClipLoadType::DecompressOnLoad);
}

TEST(AudioOutTest, TheRunsWavHoldsTheHubMusicThenSabraesMusicAndTheClick) {
  const auto dir = std::filesystem::temp_directory_path() / ("zorbel-audio-out-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    std::ofstream script(dir / "sound.script");
    script << "wait 6\nexpect context MainMenu\ncontext Realm Sabrae\nwait 4\nexpect context Realm\n"
              "popup PopupBasic\npress GenericPopupButton\nwait 1\n";
  }
  zorbel::AppOptions options;
  options.quiet = true;
  options.dataDir = (dir / "data").string();
  options.scriptFile = (dir / "sound.script").string();
  options.audioOut = (dir / "run.wav").string();
  ASSERT_EQ(zorbel::RunApp(options), 0);
  engine::SceneCatalog::Clear();
  engine::TemplateCatalog::Clear();

  engine::AudioClipPtr file = engine::AudioClip::Load(options.audioOut, engine::AudioClipLoadType::DecompressOnLoad);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->channels(), 2);
  EXPECT_EQ(file->frequency(), kRate);
  Wav wav{file->data()};
  ASSERT_GT(wav.frames(), 9 * kRate);

  auto hub = Clip("Audio/Music/Hub"), sabrae = Clip("Audio/Music/Quenmoor"), click = Clip("Audio/SFX/GenericButtonPress");
  ASSERT_TRUE(hub && sabrae && click);

  // The hub music starts with the main menu: the first sound of the run, on a frame's start.
  int firstSound = 0;
  while (firstSound < wav.frames() && wav.samples[2 * static_cast<std::size_t>(firstSound)] == 0 &&
         wav.samples[2 * static_cast<std::size_t>(firstSound) + 1] == 0)
    ++firstSound;
  ASSERT_LT(firstSound, wav.frames());
  auto [hubStart, hubMatch] = FindStart(wav, *hub, 0, 1.5, 0.5);
  EXPECT_GT(hubMatch, 0.99);
  EXPECT_EQ(hubStart, firstSound / kFrameSamples * kFrameSamples);
  EXPECT_GT(Rms(wav, hubStart + kRate, kRate), 0.03);  // plainly audible, not a whisper

  // Sabrae's music after the change; the hub track gone two fade times later.
  auto [sabraeStart, sabraeMatch] = FindStart(wav, *sabrae, hubStart + kRate, 2.5, 0.5);
  EXPECT_GT(sabraeMatch, 0.99);
  EXPECT_GT(sabraeStart, hubStart + 2 * kRate);
  EXPECT_GT(Rms(wav, sabraeStart + 2 * kRate, kRate / 2), 0.03);
  const int late = sabraeStart + static_cast<int>(2.5 * kRate);
  EXPECT_LT(std::fabs(Match(wav, *hub, late, late - hubStart, kRate / 2)), 0.3);
  EXPECT_GT(Match(wav, *hub, sabraeStart - kRate / 2, sabraeStart - kRate / 2 - hubStart, kRate / 4), 0.99);

  // The click, over the music: clearly there, and only after the realm music began.
  auto [clickStart, clickMatch] = FindStart(wav, *click, 0, 0.0, click->length() * 0.9);
  EXPECT_GT(clickMatch, 0.8);
  EXPECT_GT(clickStart, sabraeStart + 2 * kRate);
  std::filesystem::remove_all(dir);
}

}  // namespace
