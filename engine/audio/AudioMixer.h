#pragma once
// The mixer: voices play clips into groups; each group filters (low-pass), scales and passes its
// sum to its parent, and the first group, "Master", is the output. Named parameters expose a
// group's volume (dB, -80 is silence) or its low-pass cut-off (Hz) to the game.
//
// Threads: the game thread calls everything except Render, which runs on the thread that feeds
// the output (the device's callback, or the game thread itself when the run keeps simulated
// time). The game thread hands its changes over in a lock-free command queue; Render drains it
// first, and neither locks nor allocates. What the mixer reports back (where each voice is, which
// voices have ended) comes through atomics.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/Biquad.h"
#include "engine/audio/SpscQueue.h"

namespace engine {

class AudioMixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kMaxVoices = 256;
  static constexpr int kMaxGroups = 8;
  static constexpr int kStreams = 16;
  static constexpr int kBlock = 256;  // frames mixed at a time
  static constexpr float kMinVolumeDb = -80.0f;
  static constexpr int kMasterGroup = 0;

  enum class ParameterKind { Volume, LowPass };

  AudioMixer();
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // --- groups and exposed parameters (game thread) ---
  // Adds a group under `parent`, or returns the group of that name when there is one. -1 when
  // the mixer is full or the parent does not exist.
  int AddGroup(std::string_view name, int parent = kMasterGroup);
  int FindGroup(std::string_view name) const;
  int groupCount() const { return static_cast<int>(groups_.size()); }
  const std::string& groupName(int group) const;
  // Exposes the volume or the cut-off of a group under a name, starting at `initial`. False when
  // the name is taken or the group does not exist.
  bool ExposeParameter(std::string_view name, int group, ParameterKind kind, float initial);
  bool HasParameter(std::string_view name) const { return FindParameter(name) >= 0; }
  // Sets an exposed parameter; false when there is no such parameter. Volumes are clamped to
  // -80..+20 dB, cut-offs to 10..22000 Hz.
  bool SetFloat(std::string_view name, float value);
  bool GetFloat(std::string_view name, float& value) const;

  // --- voices (game thread) ---
  // A voice for a source, or -1 when all are taken.
  int AcquireVoice();
  void ReleaseVoice(int voice);
  struct PlayRequest {
    const AudioClip* clip = nullptr;
    double startSeconds = 0;
    float gainLeft = 1, gainRight = 1;
    float pitch = 1;
    bool loop = false;
    int group = kMasterGroup;
  };
  // Starts the voice on a clip from the start time; a streamed clip takes a free stream. Returns
  // the generation of this play (0 when it could not start: no stream free, unreadable file).
  std::uint32_t Play(int voice, const PlayRequest& request);
  void Stop(int voice);
  void SetPaused(int voice, bool paused);
  void SetGains(int voice, float left, float right);
  void SetPitch(int voice, float pitch);
  void SetLoop(int voice, bool loop);
  void SetGroup(int voice, int group);

  // Where the voice is in its clip, seconds (as of the last mixed buffer).
  double VoiceTime(int voice) const;
  // True once the play of that generation has reached the end of a clip that does not loop.
  bool VoiceEnded(int voice, std::uint32_t generation) const;

  // Keeps a clip alive until the mixer has taken every command issued so far, so a voice can
  // never read a freed clip. CollectRetained (once a frame) lets go of what is safe.
  void RetainUntilProcessed(std::shared_ptr<const AudioClip> clip);
  void CollectRetained();
  // Commands the queue could not take since the start (a mixer that has stalled).
  std::uint64_t droppedCommands() const { return dropped_; }

  // One warning per stream whose file failed to decode since the last call (game thread).
  void ReportStreamFailures();
  // Refills the rings of the streams that play and closes the ones let go. One thread at a time.
  void PumpStreams();

  // --- output thread ---
  // Mixes `frames` interleaved stereo frames into `out` (overwriting it).
  void Render(float* out, int frames);
  std::uint64_t framesRendered() const { return framesRendered_.load(std::memory_order_relaxed); }

  static float DecibelsToGain(float db);

 private:
  enum class Op : std::uint8_t { Play, Stop, Pause, Resume, Gains, Pitch, Loop, Group, AddGroup, GroupVolume, GroupCutOff };
  struct Command {
    Op op = Op::Stop;
    std::uint16_t voice = 0;
    std::uint32_t generation = 0;
    const float* data = nullptr;
    AudioStream* stream = nullptr;
    std::int64_t frames = 0;
    double start = 0;
    int channels = 1;
    int sampleRate = kSampleRate;
    int group = 0;
    float a = 0, b = 0, c = 0;
    bool flag = false;
    std::uint64_t serial = 0;
  };
  struct Voice {
    bool active = false;
    bool paused = false;
    bool loop = false;
    const float* data = nullptr;
    int channels = 1;
    std::int64_t frames = 0;
    AudioStream* stream = nullptr;
    double pos = 0;
    double rateRatio = 1;
    float pitch = 1;
    float gainL = 0, gainR = 0, targetL = 0, targetR = 0;
    int group = 0;
    std::uint32_t generation = 0;
  };
  struct Group {
    int parent = -1;
    float gain = 1, target = 1;
    float cutOff = BiquadLowPass::kOpenCutOff;
    BiquadLowPass filter;
    std::array<float, kBlock * 2> buffer{};
  };
  struct GroupInfo {
    std::string name;
    int parent;
  };
  struct Parameter {
    std::string name;
    int group;
    ParameterKind kind;
    float value;
  };
  struct Retained {
    std::shared_ptr<const AudioClip> clip;
    std::uint64_t serial;
  };

  int FindParameter(std::string_view name) const;
  void Send(Command command);
  void Apply(const Command& command);
  void MixVoice(Voice& voice, int index, float* buffer, int frames);
  void EndVoice(Voice& voice, int index);

  // Game-thread side.
  std::vector<GroupInfo> groups_;
  std::vector<Parameter> parameters_;
  std::vector<bool> voiceTaken_;
  std::vector<std::uint32_t> voiceGeneration_;
  std::vector<std::unique_ptr<AudioStream>> streams_;
  std::vector<Retained> retained_;
  std::uint64_t issued_ = 0;
  std::uint64_t dropped_ = 0;

  // Shared.
  SpscQueue<Command> queue_;
  std::atomic<std::uint64_t> processed_{0};
  std::unique_ptr<std::atomic<double>[]> voiceTime_;
  std::unique_ptr<std::atomic<std::uint32_t>[]> voiceEnded_;
  std::atomic<std::uint64_t> framesRendered_{0};

  // Output-thread side.
  std::vector<Voice> voices_;
  std::vector<Group> mixGroups_;
  int mixGroupCount_ = 1;
};

}  // namespace engine
