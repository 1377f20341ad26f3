/*
 * Drives one mixer from either of two clocks. At the end of each engine frame the game thread
 * refreshes the gains of the active sources, then, with no device open, mixes that frame's share
 * of samples itself and appends them to the capture if one is running. With a device open, SDL's
 * callback does the mixing and a separate thread pumps the streams, so the frame step stops after
 * its bookkeeping. Capture and device exclude each other: starting a capture closes the device,
 * and a running capture refuses to open one.
 */
#include "engine/audio/AudioSystem.h"


#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {
namespace {

AudioSystem* gCurrent = nullptr;
constexpr int kRenderChunk = 1024;
constexpr int kDeviceBufferFrames = 512;

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine), renderBuffer_(static_cast<std::size_t>(kRenderChunk) * 2, 0.0f) {
  gCurrent = this;
  sources_.reserve(256);
  listeners_.reserve(8);
  hook_ = engine_.AddPhaseHook(FramePhase::FrameEnd, [this] { FrameStep(); });
}

// The device goes first because its callback and the streaming thread both use the mixer. Sources
// that outlive the system are then detached, so they drop voice numbers that no longer mean
// anything.
AudioSystem::~AudioSystem() {
  DisableDevice();
  engine_.RemovePhaseHook(hook_);
  for (AudioSource* s : sources_) s->Detach();
  for (AudioListener* l : listeners_) l->Detach();
  if (gCurrent == this) gCurrent = nullptr;
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

// --- registry ---

void AudioSystem::Register(AudioSource* source) {
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}
void AudioSystem::Unregister(AudioSource* source) { std::erase(sources_, source); }
void AudioSystem::Register(AudioListener* listener) {
  // Registering again moves a listener to the back, the place activeListener() reads.
  std::erase(listeners_, listener);
  listeners_.push_back(listener);
}
void AudioSystem::Unregister(AudioListener* listener) { std::erase(listeners_, listener); }

// With blend 0 or no listener, both sides get the plain volume. Otherwise distance and pan are
// mixed in by the blend. At minDistance 1, maxDistance 500 and distance 10, the logarithmic curve
// gives 1/10; past 500 it holds at 1/500 rather than reaching silence, whereas the linear curve
// ends at 0.
void AudioSystem::GainsOf(const AudioSource& source, float& left, float& right) const {
  const float volume = source.mute() ? 0.0f : source.volume();
  left = right = volume;
  const float blend = source.spatialBlend();
  AudioListener* listener = activeListener();
  if (blend <= 0 || !listener) return;
  const Vector3 toSource = source.transform().position() - listener->transform().position();
  const float d = toSource.magnitude();
  const float lo = source.minDistance(), hi = source.maxDistance();
  float attenuation = 1;
  if (source.rolloffMode() == AudioRolloffMode::Linear)
    attenuation = d <= lo ? 1.0f : (d >= hi ? 0.0f : 1.0f - (d - lo) / (hi - lo));
  else
    attenuation = lo / std::max(lo, std::min(d, hi));
  // A source almost on top of the listener has no usable direction, so it is centred instead of
  // dividing by a near-zero distance.
  const float pan = d > 1e-4f ? std::clamp(Vector3::Dot(toSource / d, listener->transform().right()), -1.0f, 1.0f) : 0.0f;
  // Equal power: both sides at 1 in the middle, sqrt(2) on one side at the far left or right.
  const float angle = (pan + 1.0f) * 0.78539816f;
  const float l = std::cos(angle) * 1.41421356f, r = std::sin(angle) * 1.41421356f;
  left = volume * ((1 - blend) + blend * attenuation * l);
  right = volume * ((1 - blend) + blend * attenuation * r);
}

// --- the frame ---

void AudioSystem::UpdateSources() {
  for (AudioSource* s : sources_) {
    if (!s->active()) continue;
    s->RefreshState();
    float l, r;
    GainsOf(*s, l, r);
    s->SyncGains(l, r);
  }
}

void AudioSystem::FrameStep() {
  UpdateSources();
  mixer_.CollectRetained();
  mixer_.ReportStreamFailures();
  if (deviceEnabled()) return;
  Advance(engine_.time().unscaledDeltaTime);
}

void AudioSystem::Advance(double seconds) {
  if (deviceEnabled() || !(seconds > 0)) return;
  // The fraction of a frame left over is carried to the next call, so no time is lost: steps of
  // 1/144 s are 333.33 frames each, giving 333, 333, then 334. The small epsilon keeps a sum like
  // 799.9999999 from rounding down to 799.
  pendingFrames_ += seconds * AudioMixer::kSampleRate;
  auto frames = static_cast<long long>(std::floor(pendingFrames_ + 1e-6));
  pendingFrames_ -= static_cast<double>(frames);
  while (frames > 0) {
    const int n = static_cast<int>(std::min<long long>(frames, kRenderChunk));
    // Refilling before every chunk keeps a long step from draining the stream rings: one second is
    // 47 chunks, far more than a ring holds.
    mixer_.PumpStreams();
    mixer_.Render(renderBuffer_.data(), n);
    if (capturing_)
      for (int i = 0; i < 2 * n; ++i) captured_.push_back(ToPcm16(renderBuffer_[static_cast<std::size_t>(i)]));
    frames -= n;
  }
  mixer_.PumpStreams();  // let go of the streams the mix has just finished with
}

// --- capture ---

void AudioSystem::StartCapture() {
  if (deviceEnabled()) {
    Log::Warning("The sound device is playing; the capture keeps simulated time instead");
    DisableDevice();
  }
  capturing_ = true;
  captured_.reserve(static_cast<std::size_t>(AudioMixer::kSampleRate) * 2 * 60);
}

bool AudioSystem::WriteCapture(const std::string& path, std::string* error) const {
  FileResult r = WriteFileAtomic(path, EncodeWav16(captured_, 2, AudioMixer::kSampleRate));
  if (!r) {
    if (error) *error = r.error;
    return false;
  }
  return true;
}

// --- device ---

void AudioSystem::DeviceCallback(void* self, std::uint8_t* stream, int bytes) {
  auto* system = static_cast<AudioSystem*>(self);
  system->mixer_.Render(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
}

bool AudioSystem::EnableDevice() {
  if (deviceEnabled()) return true;
  if (capturing_) {
    Log::Warning("A capture keeps simulated time; the sound device stays off");
    return false;
  }
  std::string why;
  if (!SdlLibrary::Open(&why)) {
    Log::Warning("No sound: " + why);
    return false;
  }
  if (Sdl().InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No sound: ") + Sdl().GetError());
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kDeviceBufferFrames;
  want.callback = &AudioSystem::DeviceCallback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware takes.
  SDL_AudioDeviceID id = Sdl().OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id == 0) {
    Log::Warning(std::string("No sound device: ") + Sdl().GetError());
    Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  device_ = id;
  StartStreaming();
  // SDL opens devices paused, so the callback first runs after this call, when the streaming
  // thread has already been started.
  Sdl().PauseAudioDevice(id, 0);
  Log::Info(std::string("Sound through ") + (Sdl().GetCurrentAudioDriver() ? Sdl().GetCurrentAudioDriver() : "?"));
  return true;
}

void AudioSystem::DisableDevice() {
  if (!deviceEnabled()) return;
  Sdl().CloseAudioDevice(device_);  // waits for a callback that is running
  device_ = 0;
  // Joining the thread here leaves the game thread as the sole pump once Advance() takes over
  // again.
  StopStreaming();
  Sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::StartStreaming() {
  streaming_.store(true);
  streamer_ = std::thread([this] {
    while (streaming_.load(std::memory_order_relaxed)) {
      mixer_.PumpStreams();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
}

void AudioSystem::StopStreaming() {
  streaming_.store(false);
  if (streamer_.joinable()) streamer_.join();
}

}  // namespace engine
