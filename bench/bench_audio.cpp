// Cost of mixing: 32 sources playing at once (two music tracks streamed from their files, thirty
// effects in memory at assorted pitches), in two groups with their low-pass filters in use, one
// device-sized buffer at a time. Reported as the share of real time the mix of a buffer takes on
// one core: the device needs it done well within the buffer's own length.
#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/io/Resources.h"
#include "services/audio/AudioContent.h"
#include "services/audio/ZorbelAudio.h"

namespace {

// This thread's processor time, seconds: what the mix costs one core, whatever else the machine
// is running.
double ThreadSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_MixBuffer(benchmark::State& state) {
  const int frames = static_cast<int>(state.range(0));
  engine::AudioMixer mixer;
  OmrikVault::AudioContent::ConfigureMasterMixer(mixer);
  mixer.SetFloat("MusicLowPass", 900);
  mixer.SetFloat("SFXLowPass", 4000);
  const int music = mixer.FindGroup("Music"), sfx = mixer.FindGroup("SFX");

  std::vector<engine::AudioClipPtr> clips;
  auto play = [&](engine::AudioClipPtr clip, int group, float pitch) {
    if (!clip) return false;
    engine::AudioMixer::PlayRequest r;
    r.clip = clip.get();
    r.loop = true;
    r.group = group;
    r.pitch = pitch;
    r.gainLeft = 0.3f;
    r.gainRight = 0.25f;
    clips.push_back(clip);
    return mixer.Play(mixer.AcquireVoice(), r) != 0;
  };
  int playing = 0;
  for (const char* track : {"Audio/Music/Hub", "Audio/Music/Quenmoor"})
    playing += play(engine::AudioClip::LoadResource(track, engine::AudioClipLoadType::Streaming), music, 1.0f);
  const auto effects = OmrikVault::ZorbelSpecificAudio::EffectSlots();
  for (int i = 0; playing < 32; ++i) {
    const auto& slot = effects[static_cast<std::size_t>(i) % effects.size()];
    playing += play(engine::AudioClip::LoadResource(slot.clip, engine::AudioClipLoadType::DecompressOnLoad), sfx,
                    i % 3 == 0 ? 1.0f : 0.8f + 0.05f * static_cast<float>(i % 7));
  }
  if (playing != 32) {
    state.SkipWithError("the sounds under data/Audio are missing");
    return;
  }

  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  double seconds = 0;
  for (auto _ : state) {
    const double t0 = ThreadSeconds();
    mixer.PumpStreams();
    mixer.Render(out.data(), frames);
    seconds += ThreadSeconds() - t0;
    benchmark::DoNotOptimize(out.data());
  }
  const double audioSeconds = static_cast<double>(state.iterations()) * frames / engine::AudioMixer::kSampleRate;
  state.counters["cpu_share_percent"] = 100.0 * seconds / audioSeconds;
  state.counters["sources"] = playing;
}
BENCHMARK(BM_MixBuffer)->Arg(512)->Arg(1024);

}  // namespace

BENCHMARK_MAIN();
