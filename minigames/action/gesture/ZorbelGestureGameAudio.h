#pragma once
// The tracing game's sounds: six firework clips played once (the box of sparks fades out, the
// firework's hiss loops until stopped) and two looping sounds driven by the tracing, each on an
// ambient source taken on first use and released when the game ends. Without an audio
// controller every call is silent.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class ZorbelGestureGameAudio : public engine::Component {
 public:
  engine::AudioClipPtr _FireworkAudioClip;
  engine::AudioClipPtr _BackgroundFireworksAudioClip;
  engine::AudioClipPtr _BoxParticlesAudioClip;
  engine::AudioClipPtr _FireworkStartAudioClip;
  engine::AudioClipPtr _FireworkLoopAudioClip;
  engine::AudioClipPtr _FireworkEndAudioClip;
  engine::AudioClipPtr _GestureLoop;
  engine::AudioClipPtr _GestureDrawLoop;

  void OnDestroy() override;

  void PlayMainFirework();
  void PlayBackgroundFireworks();
  void PlayBoxParticles();
  void StopBoxParticles();
  void PlayFireworkStartParticles();
  void PlayFireworkLoopParticles();
  void StopFireworkLoopParticles();
  void PlayFireworkEndParticles();
  void PlayGestureLoop(float volume);
  void PlayGestureDrawLoop(float volume, float pitch);
  // Over a second the gesture loop rises to full volume / sinks to a quarter.
  void FadeInGestureLoop();
  void FadeOutGestureLoop();

  engine::AudioSource* GestureLoopSource() const { return mGestureLoopSource.Get(); }
  engine::AudioSource* GestureDrawLoopSource() const { return mGestureLoopDrawSource.Get(); }

 private:
  engine::Routine Fade(bool in);
  engine::Handle<engine::AudioSource> mGestureLoopSource;
  engine::Handle<engine::AudioSource> mGestureLoopDrawSource;
};

}  // namespace OmrikVault
