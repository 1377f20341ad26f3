#pragma once
// A component that plays a clip through the mixer: volume, pitch, loop, play, pause, stop, the
// time in the clip, the output group, and a spatial blend (0: heard as it is, 1: fully placed in
// the scene) with a roll-off over distance to the active listener.
//
// Without an audio system (a test that builds no audio) the source keeps its state and plays
// nothing; its time stays at its start.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const AudioClipPtr& clip() const { return clip_; }
  // Changing the clip stops the source.
  void SetClip(AudioClipPtr clip);

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);  // clamped to 0..1
  AudioRolloffMode rolloffMode() const { return rolloff_; }
  void SetRolloffMode(AudioRolloffMode mode) { rolloff_ = mode; }
  float minDistance() const { return minDistance_; }
  float maxDistance() const { return maxDistance_; }
  void SetMinDistance(float d);
  void SetMaxDistance(float d);
  // The mixer group the source plays into (AudioMixer::FindGroup); Master by default.
  int outputGroup() const { return group_; }
  void SetOutputGroup(int group);
  bool playOnAwake = false;

  void Play();
  // Plays after that many unscaled seconds (at once for 0 or less); a later Play, PlayDelayed or
  // Stop replaces the pending start, and switching the source off drops it.
  void PlayDelayed(float delaySeconds);
  bool playPending() const { return delayed_.IsValid(); }
  void Stop();
  void Pause();
  void UnPause();
  // Playing: started, not paused, not stopped and not at the end of a clip that does not loop.
  bool isPlaying() const;
  // Seconds into the clip; setting it while playing jumps there.
  float time() const;
  void SetTime(float seconds);

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The audio system's frame step: hands changed gains to the mixer.
  void SyncGains(float left, float right);
  bool active() const { return state_ != State::Stopped; }
  // Notices a play that reached its end.
  void RefreshState();
  // The audio system is going away: its voices are gone with it.
  void Detach() {
    voice_ = -1;
    generation_ = 0;
    enrolled_ = false;
  }

 private:
  enum class State : std::uint8_t { Stopped, Playing, Paused };
  void StartVoice(double fromSeconds);
  void StopVoice();
  void Enroll();

  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  float spatialBlend_ = 0;
  AudioRolloffMode rolloff_ = AudioRolloffMode::Logarithmic;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  int group_ = 0;

  State state_ = State::Stopped;
  int voice_ = -1;
  std::uint32_t generation_ = 0;
  float pausedTime_ = 0;
  float startTime_ = 0;
  float sentLeft_ = -1, sentRight_ = -1;
  bool enrolled_ = false;
  Routine PlayLater(double seconds);
  RoutineHandle delayed_;
};

}  // namespace engine
