#pragma once
// The audio of a run: one mixer, the sources and listeners of the scenes, and where the mix goes.
//   Simulated time (the default): once a frame, after everything else of the frame, the game
//   thread mixes exactly the frame's share of samples (48 kHz) and drops them (a silent sink),
//   or keeps them for a WAV file when capturing. Sources advance with the frames, not the clock.
//   Device: SDL2's audio device pulls the mix on its own thread in real time, and a streaming
//   thread keeps the music's rings full.
// Sources' gains (volume, spatial blend and roll-off against the active listener) are worked out
// once a frame on the game thread and handed to the mixer as commands.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace engine {

class Engine;
class AudioSource;
class AudioListener;

class AudioSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem* Current();

  AudioMixer& mixer() { return mixer_; }

  // Plays the mix through the sound device. False (and a warning) when the device cannot be
  // opened or a capture is running (a capture keeps simulated time); the run then stays silent.
  bool EnableDevice();
  void DisableDevice();
  bool deviceEnabled() const { return device_ != 0; }

  // Keeps the simulated mix of the run from now on, for WriteCapture.
  void StartCapture();
  bool capturing() const { return capturing_; }
  const std::vector<std::int16_t>& captured() const { return captured_; }
  // Writes what was captured as a 48 kHz 16-bit stereo WAV file, atomically. False and an error
  // text when the write fails.
  bool WriteCapture(const std::string& path, std::string* error = nullptr) const;

  // Mixes `seconds` of simulated time now (the frame step does this on its own).
  void Advance(double seconds);

  // The listener sources are heard from: the one enabled last that is still enabled; null when
  // none is.
  AudioListener* activeListener() const { return listeners_.empty() ? nullptr : listeners_.back(); }

  // --- for the components ---
  void Register(AudioSource* source);
  void Unregister(AudioSource* source);
  void Register(AudioListener* listener);
  void Unregister(AudioListener* listener);
  // Works out the gains of one source against the active listener.
  void GainsOf(const AudioSource& source, float& left, float& right) const;

 private:
  void FrameStep();
  void UpdateSources();
  void StartStreaming();
  void StopStreaming();
  static void DeviceCallback(void* self, std::uint8_t* stream, int bytes);

  Engine& engine_;
  AudioMixer mixer_;
  int hook_ = 0;
  double pendingFrames_ = 0;
  std::vector<float> renderBuffer_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  bool capturing_ = false;
  std::vector<std::int16_t> captured_;
  std::uint32_t device_ = 0;
  std::thread streamer_;
  std::atomic<bool> streaming_{false};
};

}  // namespace engine
