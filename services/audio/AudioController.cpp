/*
 * Drives sound through two paths: levels and cut-offs go to named parameters of the master mixer,
 * while volume, clip and play state are set on single sources. Changes over time run as
 * coroutines, started under a name and stepped once per frame. The music methods share
 * mCurrentMusic, so a switch fades the old source out before PlayMusic records the new one and
 * FadeInCurrentMusicSource starts it. Update times the playlist's track and reaches NextTrack
 * through the fade-out's callback. Start has to run after the mixer has received its start levels,
 * because it reads them as the maxima.
 */
#include "services/audio/AudioController.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace OmrikVault {
namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The clamp keeps a step that overshoots on the target: Lerp(0, 10, 1.3) gives 10.
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

}  // namespace

void AudioController::Awake() {
  OmrikSingleton<AudioController>::Awake();
  // The handler is looked up on this same object; without one, GetTitleSpecificAudioHandler
  // returns null.
  mGameSpecificAudio = GetComponent<OmrikAudioBase>();
  if (!mGameSpecificAudio) DebugUtils::LogWarning("No game specific audio added!");
}

void AudioController::Start() {
  // The levels the mixer was set up with are the full levels.
  mMaxMusicVolume = GetParameter(cMusicVolume);
  mMaxSFXVolume = GetParameter(cSFXVolume);
  // Until an interruption saves another, the level to come back to is the full one.
  savedMaxVolume = mMaxMusicVolume;
  SetParameter(cMusicLowPass, LOW_PASS_MAX_CUT_OFF);
  mFadingInAudioList.clear();
}

// --- mixer parameters ---

float AudioController::GetParameter(std::string_view name) const {
  // This 0 is also the answer without a mixer. In decibels it means an unchanged level, not
  // silence, which is MIN_VOLUME_DB here.
  float value = 0;
  if (_MasterMixer) _MasterMixer->GetFloat(name, value);
  return value;
}

void AudioController::SetParameter(std::string_view name, float value) {
  if (_MasterMixer) _MasterMixer->SetFloat(name, value);
}

float AudioController::SliderLevel(float volume, float maximum) const {
  const float f = Clamp01((2.0f - volume) * volume);
  return MIN_VOLUME_DB + (maximum - MIN_VOLUME_DB) * f;
}

void AudioController::SetMusicVolume(float volume) { SetParameter(cMusicVolume, SliderLevel(volume, mMaxMusicVolume)); }
void AudioController::SetSFXVolume(float volume) { SetParameter(cSFXVolume, SliderLevel(volume, mMaxSFXVolume)); }

void AudioController::ToggleMute(std::string_view parameter, float maximum) {
  // Below the full level (muted, or turned down) comes back to the full level; at it, silence.
  SetParameter(parameter, GetParameter(parameter) < maximum ? maximum : MIN_VOLUME_DB);
}

void AudioController::ToggleMuteMusic() { ToggleMute(cMusicVolume, mMaxMusicVolume); }
void AudioController::ToggleMuteSFX() { ToggleMute(cSFXVolume, mMaxSFXVolume); }

// Sets the cut-off of the effects at once, whereas the two low-pass fades below work on the
// music's cut-off.
void AudioController::SetLowPassFrequency(float frequency) { SetParameter(cSFXLowPass, frequency); }

// Begins at the fully open cut-off whatever the present value is, while FadeOutLowPass begins at
// the value read when it is called.
void AudioController::FadeInLowPass(float frequencyToFadeTo) {
  StartRoutine(LowPassFade(LOW_PASS_MAX_CUT_OFF, frequencyToFadeTo), "LowPassFade");
}

void AudioController::FadeOutLowPass() {
  StartRoutine(LowPassFade(GetParameter(cMusicLowPass), LOW_PASS_MAX_CUT_OFF), "LowPassFade");
}

void AudioController::FadeInMusicMixer() { StartRoutine(MusicMixerFadeIn(nullptr), "MusicMixerFadeIn"); }
void AudioController::FadeOutMusicMixer() { StartRoutine(MusicMixerFadeOut(nullptr), "MusicMixerFadeOut"); }

// --- fades ---
// Each step adds the frame time over the fade time to the progress, writes a value and waits for
// the end of the frame; past the end bound a last exact write follows.

float AudioController::FrameTime() const {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

namespace {
// A fade time of 0 or less yields infinity, which Lerp clamps to 1, so the fade reaches its target
// in a single step and no division by zero takes place.
float Advanced(float t, float frameTime, float fadeTime) {
  return fadeTime > 0 ? t + frameTime / fadeTime : std::numeric_limits<float>::infinity();
}
}  // namespace

engine::Routine AudioController::LowPassFade(float from, float to) {
  float value = from;
  for (float t = 0; t < 1;) {
    t = Advanced(t, FrameTime(), _MusicFadeTime);
    // The result is fed back as the next start, so the steps compound instead of forming a
    // straight line. From 0 to 100 in four steps of 0.25 the values are 25, 62.5, 90.6 and 100.
    value = Lerp(value, to, t);
    SetParameter(cMusicLowPass, value);
    co_await engine::EndOfFrame();
  }
  SetParameter(cMusicLowPass, to);
}

engine::Routine AudioController::MusicMixerFadeIn(std::function<void()> onComplete) {
  // Set for as long as the level is on its way up, so that InterruptMusicForSFX does not save a
  // half-restored level as the one to come back to.
  mMusicRestoring = true;
  float value = MIN_VOLUME_DB;
  for (float t = 0; t < 1;) {
    t = Advanced(t, FrameTime(), _MusicFadeTime);
    // Climbs to savedMaxVolume, which may be lower than the full level if the music was turned
    // down before an interruption.
    value = Lerp(value, savedMaxVolume, t);
    SetParameter(cMusicVolume, value);
    co_await engine::EndOfFrame();
  }
  SetParameter(cMusicVolume, savedMaxVolume);
  mMusicRestoring = false;
  if (onComplete) onComplete();
}

engine::Routine AudioController::MusicMixerFadeOut(std::function<void()> onComplete) {
  for (float t = 0; t < 1;) {
    t = Advanced(t, FrameTime(), _MusicFadeTime);
    SetParameter(cMusicVolume, Lerp(mMaxMusicVolume, MIN_VOLUME_DB, t));
    co_await engine::EndOfFrame();
  }
  SetParameter(cMusicVolume, mMaxMusicVolume);
  if (onComplete) onComplete();
}

// Handle and callback are taken by value because the coroutine's own copies must outlive the
// caller while it is suspended. The source is looked up again after each wait, since it may have
// been freed meanwhile.
engine::Routine AudioController::MusicSourceFadeIn(SourceHandle source, std::function<void()> onComplete) {
  // The progress runs to 2 but Lerp stops at 1: full volume is reached after one fade time, and
  // the source stays in mFadingInAudioList for about a second one.
  for (float t = 0; t < 2;) {
    t = Advanced(t, FrameTime(), _MusicFadeTime);
    if (engine::AudioSource* s = source.Get()) s->SetVolume(Lerp(MIN_MUSIC_VOLUME, MAX_MUSIC_VOLUME, t));
    co_await engine::EndOfFrame();
  }
  if (engine::AudioSource* s = source.Get()) s->SetVolume(MAX_MUSIC_VOLUME);
  if (onComplete) onComplete();
  // Takes out one entry only. A source whose fade-in was started twice is listed twice and counts
  // as fading in until both entries are gone.
  if (auto it = std::find(mFadingInAudioList.begin(), mFadingInAudioList.end(), source); it != mFadingInAudioList.end())
    mFadingInAudioList.erase(it);
}

engine::Routine AudioController::MusicSourceFadeOut(SourceHandle source, std::function<void()> onComplete) {
  // Silent after one fade time, then held there for another before the callback and the stop.
  for (float t = 0; t < 2;) {
    t = Advanced(t, FrameTime(), _MusicFadeTime);
    if (engine::AudioSource* s = source.Get()) s->SetVolume(Lerp(MAX_MUSIC_VOLUME, MIN_MUSIC_VOLUME, t));
    co_await engine::EndOfFrame();
  }
  if (engine::AudioSource* s = source.Get()) s->SetVolume(MIN_MUSIC_VOLUME);
  // Runs before the stop check, because NextTrack may put this very source back into
  // mFadingInAudioList, and the check has to see that.
  if (onComplete) onComplete();
  // A fade-in that started since (a quick switch away and back) keeps the source playing.
  if (engine::AudioSource* s = source.Get(); s && !IsFadingIn(s)) s->Stop();
}

engine::Routine AudioController::EffectFadeIn(SourceHandle source) {
  if (engine::AudioSource* s = source.Get(); s && s->volume() >= 1.0f) co_await engine::NextFrame();
  for (float t = 0; t < 1;) {
    t = Advanced(t, FrameTime(), _SFXFadeTime);
    // Works from the source's present volume, so a fade begun halfway through another one goes on
    // from there without a jump.
    if (engine::AudioSource* s = source.Get()) s->SetVolume(Lerp(s->volume(), 1.0f, t));
    co_await engine::EndOfFrame();
  }
  if (engine::AudioSource* s = source.Get()) s->SetVolume(1.0f);
}

// Ends without calling onComplete if the source is already gone at the start. If it is freed
// during the fade, onComplete does run and receives null, so a callback must check its argument.
engine::Routine AudioController::EffectFadeTo(SourceHandle source, float volume, bool clearClip, SourceCallback onComplete) {
  engine::AudioSource* first = source.Get();
  if (!first) co_return;
  if (first->volume() == volume) co_await engine::NextFrame();
  for (float t = 0; t < 1;) {
    t = Advanced(t, FrameTime(), _SFXFadeTime);
    if (engine::AudioSource* s = source.Get()) s->SetVolume(Lerp(s->volume(), volume, t));
    co_await engine::EndOfFrame();
  }
  engine::AudioSource* s = source.Get();
  if (s) {
    s->SetVolume(volume);
    // The clip goes before the callback runs, so the callback can no longer identify the source by
    // its clip.
    if (clearClip) s->SetClip(nullptr);
  }
  if (onComplete) onComplete(s);
}

engine::Routine AudioController::Interruption(SourceHandle source) {
  engine::AudioSource* s = source.Get();
  // The wait lasts for the clip's length read here, not until the source reports that it has
  // stopped. Without a clip it is 0 seconds.
  const float length = s && s->clip() ? s->clip()->length() : 0.0f;
  co_await engine::Seconds(length);
  // Only the last of overlapping one-off effects brings the music back.
  if (--mInterruptions <= 0) {
    mInterruptions = 0;
    StartRoutine(MusicMixerFadeIn(nullptr), "MusicMixerFadeIn");
  }
}

engine::Routine AudioController::WaitForClip(float seconds, std::function<void()> onComplete) {
  co_await engine::Seconds(seconds);
  if (onComplete) onComplete();
}

// --- music ---

void AudioController::PlayMusic(engine::AudioSource* source) { mCurrentMusic = source; }

bool AudioController::IsFadingIn(const engine::AudioSource* source) const {
  return source && std::find(mFadingInAudioList.begin(), mFadingInAudioList.end(), SourceHandle(source)) != mFadingInAudioList.end();
}

void AudioController::FadeInCurrentMusicSource() {
  engine::AudioSource* source = mCurrentMusic.Get();
  if (!source) return;
  mFadingInAudioList.emplace_back(source);
  // A source still sounding (a quick switch away and back) goes on from where it is.
  if (!source->isPlaying()) source->Play();
  StartRoutine(MusicSourceFadeIn(source, nullptr), "MusicSourceFadeIn");
}

void AudioController::FadeOutCurrentMusicSource() {
  if (engine::AudioSource* source = mCurrentMusic.Get()) StartRoutine(MusicSourceFadeOut(source, nullptr), "MusicSourceFadeOut");
}

// Stops the current source at once, without a fade, and leaves mCurrentMusic pointing to it.
void AudioController::StopAllMusic() {
  mPlaylistIsRunning = false;
  mWaitingForNextSongInPlaylist = false;
  if (engine::AudioSource* source = mCurrentMusic.Get()) source->Stop();
}

void AudioController::SetMusicSourceVolume(engine::AudioSource* source, float volume) {
  if (source) source->SetVolume(volume);
}

void AudioController::InterruptMusicForSFX(engine::AudioSource* source) {
  if (!source) return;
  // The level to come back to is the one before the first of overlapping interruptions, and
  // not a level a restore had only partly reached.
  if (mInterruptions == 0 && !mMusicRestoring) savedMaxVolume = GetParameter(cMusicVolume);
  // A restore still running would raise the music under the effect. The name must match the one
  // given to StartRoutine, and the flag is cleared by hand because a stopped routine does not
  // reach its own reset.
  StopRoutine("MusicMixerFadeIn");
  mMusicRestoring = false;
  // Two overlapping effects count to 2; the first to end leaves 1 and the music stays down, the
  // second leaves 0 and starts the restore.
  ++mInterruptions;
  SetParameter(cMusicVolume, MIN_VOLUME_DB);
  source->Play();
  StartRoutine(Interruption(source), "Interruption");
}

// A null source or one without a clip gives a wait of 0 seconds, and the callback still runs.
void AudioController::WaitForOnComplete(engine::AudioSource* source, std::function<void()> onComplete) {
  const float length = source && source->clip() ? source->clip()->length() : 0.0f;
  StartRoutine(WaitForClip(length, std::move(onComplete)), "WaitForOnComplete");
}

// Freed sources stay in the result as null, so that its positions keep matching CurrentMusicID.
std::vector<engine::AudioSource*> AudioController::CurrentMusicPlaylist() const {
  std::vector<engine::AudioSource*> out;
  for (const auto& h : mCurrentMusicPlaylist) out.push_back(h.Get());
  return out;
}

void AudioController::StartMusicPlaylist(const std::vector<engine::AudioSource*>& playlist) {
  if (mPlaylistIsRunning) return;
  if (playlist.empty()) {
    DebugUtils::LogWarning("An empty music playlist was not started");
    return;
  }
  mCurrentMusicPlaylist.assign(playlist.begin(), playlist.end());
  // A single track loops by itself. mPlaylistIsRunning stays false, so Update does not time it or
  // fade it out.
  if (playlist.size() == 1) {
    engine::AudioSource* only = playlist.front();
    if (!only) return;
    only->SetLoop(true);
    only->Play();
    mCurrentMusic = only;
    mCurrentMusicID = 0;
    FadeInCurrentMusicSource();
    return;
  }
  mPlaylistIsRunning = true;
  mWaitingForNextSongInPlaylist = false;
  mWaitTimer = 0;
  const int count = static_cast<int>(playlist.size());
  // Shuffling picks the starting track only; NextTrack then follows the order of the list.
  mCurrentMusicID = _ShuffleMusic ? engine::Random::Shared().Range(0, count) : 0;
  mCurrentMusic = playlist[static_cast<std::size_t>(mCurrentMusicID)];
  if (engine::AudioSource* source = mCurrentMusic.Get()) source->Play();
  FadeInCurrentMusicSource();
}

void AudioController::ForceQuitPlaylist() {
  mPlaylistIsRunning = false;
  mWaitingForNextSongInPlaylist = false;
}

void AudioController::Update() {
  if (mPlaylistIsRunning && !mWaitingForNextSongInPlaylist) {
    engine::AudioSource* current = mCurrentMusic.Get();
    const float length = current && current->clip() ? current->clip()->length() : 0.0f;
    // With a 60 second clip and a fade time of 1, the fade-out starts once the timer reaches 59,
    // and NextTrack follows about two seconds later because the fade runs its progress to 2. A
    // missing clip counts as length 0, so there is no wait.
    if (mWaitTimer < length - _MusicFadeTime) {
      mWaitTimer += FrameTime();
    } else {
      // Set before the fade starts, so that the following frames do not start another one.
      mWaitingForNextSongInPlaylist = true;
      if (current)
        StartRoutine(MusicSourceFadeOut(current, [this] { NextTrack(); }), "MusicSourceFadeOut");
      else
        NextTrack();
    }
  } else {
    mWaitTimer = 0;
  }
}

void AudioController::NextTrack() {
  // A fade-out begun before ForceQuitPlaylist or StopAllMusic still calls this at its end; the
  // check keeps it from starting a track.
  if (!mPlaylistIsRunning || mCurrentMusicPlaylist.empty()) return;
  mWaitTimer = 0;
  // Wraps to the start: in a list of three, index 2 gives 3 % 3 = 0.
  mCurrentMusicID = (mCurrentMusicID + 1) % static_cast<int>(mCurrentMusicPlaylist.size());
  // The stop must precede the play, or a list holding the same source twice in a row would cut off
  // the track it has just started.
  if (engine::AudioSource* old = mCurrentMusic.Get()) old->Stop();
  mCurrentMusic = mCurrentMusicPlaylist[static_cast<std::size_t>(mCurrentMusicID)];
  if (engine::AudioSource* next = mCurrentMusic.Get()) next->Play();
  FadeInCurrentMusicSource();
  mWaitingForNextSongInPlaylist = false;
}

// --- effects ---

void AudioController::SetSFXSourceVolume(engine::AudioSource* source, float volume) {
  if (source) source->SetVolume(volume);
}

void AudioController::PlaySFX(engine::AudioSource* source) {
  if (source) source->Play();
}

void AudioController::StopSFX(engine::AudioSource* source) {
  if (source) source->Stop();
}

void AudioController::FadeInSFX(engine::AudioSource* source) {
  if (source) StartRoutine(EffectFadeIn(source), "FadeInSFX");
}

// A null source needs no check here, as EffectFadeTo returns at once for it.
void AudioController::FadeOutSFX(engine::AudioSource* source, bool removeClipOnFade) {
  StartRoutine(EffectFadeTo(source, 0.0f, removeClipOnFade, nullptr), "FadeOutSFX");
}

void AudioController::FadeOutSFXToVolume(engine::AudioSource* source, float volume) {
  StartRoutine(EffectFadeTo(source, volume, true, nullptr), "FadeOutSFX");
}

void AudioController::FadeOutSFX(engine::AudioSource* source, SourceCallback onComplete) {
  StartRoutine(EffectFadeTo(source, 0.0f, true, std::move(onComplete)), "FadeOutSFX");
}

void AudioController::SetActiveAudioListener(bool state) {
  if (engine::AudioListener* listener = _AudioListener.Get()) listener->SetEnabled(state);
}

}  // namespace OmrikVault
