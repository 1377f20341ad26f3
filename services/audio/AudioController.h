#pragma once
// The one global audio manager: the master mixer's exposed parameters (music and effect volumes,
// the two low-pass cut-offs), frame-stepped fades of music sources, effect sources, the music
// volume and the music low-pass, a music playlist, the interruption of the music by a one-off
// effect, and its own listener. It hands out the title-specific handler on its object.
//
// It does not own the sources callers pass in: it sets their volume, clip, loop flag and play
// state, and holds them by handle, so a source freed with its scene is simply skipped.
#include <functional>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/DebugUtils.h"
#include "base/OmrikSingleton.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "services/audio/OmrikAudioBase.h"

namespace OmrikVault {

class AudioController : public OmrikSingleton<AudioController> {
 public:
  static constexpr float MIN_VOLUME_DB = -80.0f;
  static constexpr float LOW_PASS_MAX_CUT_OFF = 22000.0f;
  static constexpr float MIN_MUSIC_VOLUME = 0.0f;
  static constexpr float MAX_MUSIC_VOLUME = 1.0f;

  static constexpr std::string_view cMusicVolume = "MusicVolume";
  static constexpr std::string_view cSFXVolume = "SFXVolume";
  static constexpr std::string_view cMusicLowPass = "MusicLowPass";
  static constexpr std::string_view cSFXLowPass = "SFXLowPass";

  using SourceCallback = std::function<void(engine::AudioSource*)>;

  // --- settings ---
  float _MusicFadeTime = 1.0f;
  float _SFXFadeTime = 1.0f;
  engine::AudioMixer* _MasterMixer = nullptr;
  bool _ShuffleMusic = false;
  engine::Handle<engine::AudioListener> _AudioListener;

  void Awake() override;
  void Start() override;
  void Update() override;

  // The title-specific handler as a T; null when there is none, and null with an error line when
  // it is of another type.
  template <class T>
  T* GetTitleSpecificAudioHandler() const {
    if (!mGameSpecificAudio) return nullptr;
    if (T* handler = dynamic_cast<T*>(mGameSpecificAudio)) return handler;
    DebugUtils::LogError("InvalidCastException - GetTitleSpecificAudioHandler() \n {0}",
                         std::string("the handler on the audio controller is not a ") + typeid(T).name());
    return nullptr;
  }

  // --- mixer ---
  // A slider value in 0..1 to a level: -80 + (maximum + 80) * f, f = (2 - v) * v clamped to 0..1.
  void SetMusicVolume(float volume);
  void SetSFXVolume(float volume);
  void ToggleMuteMusic();
  void ToggleMuteSFX();
  void SetLowPassFrequency(float frequency);
  void FadeInLowPass(float frequencyToFadeTo);
  void FadeOutLowPass();
  void FadeInMusicMixer();
  void FadeOutMusicMixer();

  // --- music ---
  void PlayMusic(engine::AudioSource* source);
  void FadeInCurrentMusicSource();
  void FadeOutCurrentMusicSource();
  void StopAllMusic();
  void SetMusicSourceVolume(engine::AudioSource* source, float volume);
  void InterruptMusicForSFX(engine::AudioSource* source);
  void StartMusicPlaylist(const std::vector<engine::AudioSource*>& playlist);
  void ForceQuitPlaylist();

  // --- effects ---
  void SetSFXSourceVolume(engine::AudioSource* source, float volume);
  void PlaySFX(engine::AudioSource* source);
  void StopSFX(engine::AudioSource* source);
  void FadeInSFX(engine::AudioSource* source);
  void FadeOutSFX(engine::AudioSource* source, bool removeClipOnFade);
  void FadeOutSFXToVolume(engine::AudioSource* source, float volume);
  void FadeOutSFX(engine::AudioSource* source, SourceCallback onComplete);
  void WaitForOnComplete(engine::AudioSource* source, std::function<void()> onComplete);

  void SetActiveAudioListener(bool state);

  // --- state, for the handler and the tests ---
  float MaxMusicVolume() const { return mMaxMusicVolume; }
  float MaxSFXVolume() const { return mMaxSFXVolume; }
  float SavedMaxVolume() const { return savedMaxVolume; }
  engine::AudioSource* CurrentMusic() const { return mCurrentMusic.Get(); }
  std::vector<engine::AudioSource*> CurrentMusicPlaylist() const;
  int CurrentMusicID() const { return mCurrentMusicID; }
  bool PlaylistIsRunning() const { return mPlaylistIsRunning; }
  bool IsFadingIn(const engine::AudioSource* source) const;
  // A mixer parameter's value (0 when there is no mixer or no such parameter).
  float GetParameter(std::string_view name) const;

 private:
  using SourceHandle = engine::Handle<engine::AudioSource>;
  void SetParameter(std::string_view name, float value);
  float SliderLevel(float volume, float maximum) const;
  void ToggleMute(std::string_view parameter, float maximum);
  float FrameTime() const;
  void NextTrack();

  engine::Routine LowPassFade(float from, float to);
  engine::Routine MusicMixerFadeIn(std::function<void()> onComplete);
  engine::Routine MusicMixerFadeOut(std::function<void()> onComplete);
  engine::Routine MusicSourceFadeIn(SourceHandle source, std::function<void()> onComplete);
  engine::Routine MusicSourceFadeOut(SourceHandle source, std::function<void()> onComplete);
  engine::Routine EffectFadeIn(SourceHandle source);
  engine::Routine EffectFadeTo(SourceHandle source, float volume, bool clearClip, SourceCallback onComplete);
  engine::Routine Interruption(SourceHandle source);
  engine::Routine WaitForClip(float seconds, std::function<void()> onComplete);

  OmrikAudioBase* mGameSpecificAudio = nullptr;
  float mMaxMusicVolume = 0;
  float mMaxSFXVolume = 0;
  float savedMaxVolume = 0;
  SourceHandle mCurrentMusic;
  std::vector<SourceHandle> mFadingInAudioList;
  std::vector<SourceHandle> mCurrentMusicPlaylist;
  int mCurrentMusicID = 0;
  bool mPlaylistIsRunning = false;
  bool mWaitingForNextSongInPlaylist = false;
  float mWaitTimer = 0;
  // One-off effects that hold the music down now, and whether the level they restore is saved.
  int mInterruptions = 0;
  bool mMusicRestoring = false;
};

}  // namespace OmrikVault
