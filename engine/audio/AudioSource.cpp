/*
 * Lets a scene object play one clip through one mixer voice. State is kept here on the game
 * thread, while the mixer reports through VoiceEnded when the play named by generation_ has run
 * out. The voice is taken at the first start and held until OnDestroy, so later plays reuse it.
 * Without an audio system the state still changes, but nothing is heard.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"

namespace engine {
namespace {

float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

AudioSource::~AudioSource() { OnDestroy(); }

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  // Stop has to queue its command before the old clip is retained, since retaining covers just the
  // commands already issued.
  Stop();
  if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().RetainUntilProcessed(std::move(clip_));
  clip_ = std::move(clip);
}

// Sends nothing to the voice, unlike SetPitch; gains reach it through StartVoice and SyncGains.
void AudioSource::SetVolume(float volume) { volume_ = Clamp01(volume); }

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.0f, 8.0f) : 1.0f;
  if (AudioSystem* audio = AudioSystem::Current(); audio && voice_ >= 0) audio->mixer().SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (AudioSystem* audio = AudioSystem::Current(); audio && voice_ >= 0) audio->mixer().SetLoop(voice_, loop_);
}

void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = Clamp01(blend); }
void AudioSource::SetMinDistance(float d) { minDistance_ = std::isfinite(d) ? std::max(0.01f, d) : 1.0f; }
// Held to the minimum as it is at this moment, so set the minimum first.
void AudioSource::SetMaxDistance(float d) { maxDistance_ = std::isfinite(d) ? std::max(minDistance_, d) : 500.0f; }

void AudioSource::SetOutputGroup(int group) {
  group_ = group < 0 ? 0 : group;
  if (AudioSystem* audio = AudioSystem::Current(); audio && voice_ >= 0) audio->mixer().SetGroup(voice_, group_);
}

void AudioSource::Start() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::Enroll() {
  if (enrolled_) return;
  if (AudioSystem* audio = AudioSystem::Current()) {
    audio->Register(this);
    enrolled_ = true;
  }
}

void AudioSource::StartVoice(double fromSeconds) {
  AudioSystem* audio = AudioSystem::Current();
  if (!audio || !clip_) return;
  AudioMixer& mixer = audio->mixer();
  if (voice_ < 0) voice_ = mixer.AcquireVoice();
  // With all voices taken, generation_ stays as it was; Play has cleared it to 0 and so sees that
  // nothing started.
  if (voice_ < 0) return;
  Enroll();
  AudioMixer::PlayRequest request;
  request.clip = clip_.get();
  request.startSeconds = fromSeconds;
  audio->GainsOf(*this, request.gainLeft, request.gainRight);
  request.pitch = pitch_;
  request.loop = loop_;
  request.group = group_;
  generation_ = mixer.Play(voice_, request);
  // Remembered so that SyncGains does not send the same gains again.
  sentLeft_ = request.gainLeft;
  sentRight_ = request.gainRight;
}

void AudioSource::StopVoice() {
  if (AudioSystem* audio = AudioSystem::Current(); audio && voice_ >= 0) audio->mixer().Stop(voice_);
  generation_ = 0;
}

void AudioSource::Play() {
  // Cancels a waiting delayed start, which would otherwise restart the clip later. The handle is
  // emptied before the routine is stopped.
  if (delayed_.IsValid()) StopRoutine(std::exchange(delayed_, RoutineHandle{}));
  if (!clip_) return;
  StopVoice();
  state_ = State::Playing;
  StartVoice(startTime_);
  // Without an audio system the source stays Playing, and isPlaying() then reports true.
  if (AudioSystem::Current() && generation_ == 0) state_ = State::Stopped;  // nothing could start
}

void AudioSource::PlayDelayed(float delaySeconds) {
  if (delaySeconds <= 0 || !isActiveAndEnabled()) {
    Play();
    return;
  }
  if (delayed_.IsValid()) StopRoutine(std::exchange(delayed_, RoutineHandle{}));
  delayed_ = StartRoutine(PlayLater(delaySeconds), "PlayDelayed");
}

Routine AudioSource::PlayLater(double seconds) {
  co_await RealSeconds(seconds);
  // Cleared before Play, which would otherwise stop the very routine that is calling it.
  delayed_ = RoutineHandle{};
  Play();
}

void AudioSource::Stop() {
  // Comes before the state check, because a source waiting for its delay may still be Stopped.
  if (delayed_.IsValid()) StopRoutine(std::exchange(delayed_, RoutineHandle{}));
  if (state_ == State::Stopped) return;
  StopVoice();
  state_ = State::Stopped;
  startTime_ = 0;
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  // Must be read before the state changes, as time() returns pausedTime_ itself once paused.
  pausedTime_ = time();
  state_ = State::Paused;
  if (AudioSystem* audio = AudioSystem::Current(); audio && voice_ >= 0) audio->mixer().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  if (AudioSystem* audio = AudioSystem::Current(); audio && voice_ >= 0) audio->mixer().SetPaused(voice_, false);
}

void AudioSource::RefreshState() {
  if (state_ != State::Playing) return;
  AudioSystem* audio = AudioSystem::Current();
  // A clip that ran out leaves the source as Stop would, so the next Play begins at 0.
  if (audio && audio->mixer().VoiceEnded(voice_, generation_)) {
    state_ = State::Stopped;
    startTime_ = 0;
    generation_ = 0;
  }
}

bool AudioSource::isPlaying() const {
  if (state_ != State::Playing) return false;
  AudioSystem* audio = AudioSystem::Current();
  return !audio || !audio->mixer().VoiceEnded(voice_, generation_);
}

float AudioSource::time() const {
  if (state_ == State::Paused) return pausedTime_;
  AudioSystem* audio = AudioSystem::Current();
  if (state_ == State::Stopped || !audio || voice_ < 0 || generation_ == 0) return startTime_;
  if (audio->mixer().VoiceEnded(voice_, generation_)) return 0;
  return static_cast<float>(audio->mixer().VoiceTime(voice_));
}

// Moves a playing or paused source by starting a new play at the new time, with a new generation;
// a stopped one just remembers the time for its next Play. Beyond the end the time is clamped: 12
// in a 10-second clip becomes 10.
void AudioSource::SetTime(float seconds) {
  const float length = clip_ ? clip_->length() : 0.0f;
  seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, length) : 0.0f;
  if (state_ == State::Stopped) {
    startTime_ = seconds;
    return;
  }
  const bool paused = state_ == State::Paused;
  StartVoice(seconds);
  pausedTime_ = seconds;
  // A new play clears the mixer's pause flag, so the pause has to be sent again after it.
  if (paused)
    if (AudioSystem* audio = AudioSystem::Current(); audio && voice_ >= 0) audio->mixer().SetPaused(voice_, true);
}

void AudioSource::SyncGains(float left, float right) {
  // Differences below a millionth are ignored, which keeps unchanged sources from filling the
  // command queue.
  if (voice_ < 0 || (std::fabs(left - sentLeft_) < 1e-6f && std::fabs(right - sentRight_) < 1e-6f)) return;
  if (AudioSystem* audio = AudioSystem::Current()) audio->mixer().SetGains(voice_, left, right);
  sentLeft_ = left;
  sentRight_ = right;
}

void AudioSource::OnDisable() { Stop(); }

// ReleaseVoice queues the Stop first, then the clip is retained until that Stop is taken. The
// destructor calls this again, so voice_ and enrolled_ are reset to make a second run release
// nothing twice.
void AudioSource::OnDestroy() {
  AudioSystem* audio = AudioSystem::Current();
  if (audio) {
    if (voice_ >= 0) audio->mixer().ReleaseVoice(voice_);
    audio->mixer().RetainUntilProcessed(clip_);
    if (enrolled_) audio->Unregister(this);
  }
  voice_ = -1;
  enrolled_ = false;
  state_ = State::Stopped;
}

}  // namespace engine
