/*
 * Plays the tracing game's sounds through the title's shared audio object, and does nothing when
 * that object is absent. One-shot effects go through Play, while the two gesture loops are ambient
 * sources, started on first use and then steered by volume and pitch. The fades work by calling
 * PlayGestureLoop every frame, and OnDestroy stops both loops.
 */
#include "minigames/action/gesture/ZorbelGestureGameAudio.h"

#include <algorithm>

#include "minigames/action/shared/ActionInput.h"
#include "minigames/action/shared/ActionSounds.h"

namespace OmrikVault {

namespace {
void Play(const engine::AudioClipPtr& clip) {
  if (ZorbelSpecificAudio* audio = action::TitleAudio(); audio && clip) audio->PlayClip(clip, 1);
}
}  // namespace

void ZorbelGestureGameAudio::PlayMainFirework() { Play(_FireworkAudioClip); }
void ZorbelGestureGameAudio::PlayBackgroundFireworks() { Play(_BackgroundFireworksAudioClip); }
void ZorbelGestureGameAudio::PlayBoxParticles() { Play(_BoxParticlesAudioClip); }
void ZorbelGestureGameAudio::PlayFireworkStartParticles() { Play(_FireworkStartAudioClip); }
void ZorbelGestureGameAudio::PlayFireworkLoopParticles() { Play(_FireworkLoopAudioClip); }
void ZorbelGestureGameAudio::PlayFireworkEndParticles() { Play(_FireworkEndAudioClip); }

void ZorbelGestureGameAudio::StopBoxParticles() {
  // The box sound is faded out, whereas the firework loop below is cut off at once.
  if (ZorbelSpecificAudio* audio = action::TitleAudio(); audio && _BoxParticlesAudioClip) audio->FadeOutClip(_BoxParticlesAudioClip);
}

void ZorbelGestureGameAudio::StopFireworkLoopParticles() {
  if (ZorbelSpecificAudio* audio = action::TitleAudio(); audio && _FireworkLoopAudioClip) audio->StopClip(_FireworkLoopAudioClip);
}

void ZorbelGestureGameAudio::PlayGestureLoop(float volume) {
  ZorbelSpecificAudio* audio = action::TitleAudio();
  if (!audio) return;
  // The source is started just when the handle is empty, so repeated calls, such as those of Fade,
  // adjust the one loop and do not stack new ones. If the source has gone, the next call starts
  // another.
  if (!mGestureLoopSource && _GestureLoop) mGestureLoopSource = audio->PlayAmbient(_GestureLoop);
  if (engine::AudioSource* source = mGestureLoopSource.Get()) source->SetVolume(volume);
}

void ZorbelGestureGameAudio::PlayGestureDrawLoop(float volume, float pitch) {
  ZorbelSpecificAudio* audio = action::TitleAudio();
  if (!audio) return;
  // The same start-once rule holds here; pitch and volume are set on each call, so the caller can
  // vary them while the child draws.
  if (!mGestureLoopDrawSource && _GestureDrawLoop) mGestureLoopDrawSource = audio->PlayAmbient(_GestureDrawLoop);
  if (engine::AudioSource* source = mGestureLoopDrawSource.Get()) {
    source->SetVolume(volume);
    source->SetPitch(pitch);
  }
}

// A new fade replaces one still running, so the two never pull the volume both ways.
void ZorbelGestureGameAudio::FadeInGestureLoop() {
  StopRoutine("FadeGestureLoop");
  StartRoutine(Fade(true), "FadeGestureLoop");
}
void ZorbelGestureGameAudio::FadeOutGestureLoop() {
  StopRoutine("FadeGestureLoop");
  StartRoutine(Fade(false), "FadeGestureLoop");
}

engine::Routine ZorbelGestureGameAudio::Fade(bool in) {
  float t = 0;
  while (t < 1) {
    t += action::FrameTime();
    // The last step usually carries t past 1; clamping makes the fade end exactly on its final
    // volume.
    const float u = std::min(t, 1.0f);
    // Fading out goes from 1 down to 0.25 and not to silence: halfway, at u = 0.5, the volume is
    // 0.625. The loop keeps playing quietly until OnDestroy. Both directions start from fixed
    // levels, whatever the volume was before.
    PlayGestureLoop(in ? u : 1 - 0.75f * u);
    co_await engine::NextFrame();
  }
}

void ZorbelGestureGameAudio::OnDestroy() {
  // The sources were obtained from the title audio, so it is the one asked to stop them; the
  // handles skip a source that no longer exists.
  if (ZorbelSpecificAudio* audio = action::TitleAudio()) {
    if (engine::AudioSource* s = mGestureLoopSource.Get()) audio->StopAmbient(s);
    if (engine::AudioSource* s = mGestureLoopDrawSource.Get()) audio->StopAmbient(s);
  }
}

}  // namespace OmrikVault
