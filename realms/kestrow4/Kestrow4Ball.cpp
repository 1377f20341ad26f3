/*
 * Turns contacts into a kick and a hit sound: triggers push the ball away and always ask for a
 * sound, while collisions only do so when visible and fast enough. Both share one clip list,
 * reordered at each hit.
 */
#include "realms/kestrow4/Kestrow4Ball.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

void Kestrow4Ball::OnTriggerEnter(engine::Collider& other) {
  engine::Vector3 away = transform().position() - other.transform().position();
  // Two centres at the same point give no direction to normalise, so the kick is skipped, though
  // the sound still plays.
  if (away.sqrMagnitude() > 1e-8f)
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(away.normalized() * _Force, engine::ForceMode::Impulse);
  PlayBallHitSound();
}

void Kestrow4Ball::OnCollisionEnter(const engine::Collision& collision) {
  if (_Renderer && _Renderer->isVisible() && collision.relativeVelocity.magnitude() > _MinVelocityToPlayASound)
    PlayBallHitSound();
}

engine::AudioClipPtr Kestrow4Ball::TakeNextClip() {
  const int count = static_cast<int>(_SoundClips.size());
  if (count < 2) return nullptr;
  // With two clips there is only the first to take, so they play in turn.
  const int index = engine::Random::Shared().Range(0, std::max(1, count - 2));
  engine::AudioClipPtr clip = _SoundClips[static_cast<std::size_t>(index)];
  _SoundClips.erase(_SoundClips.begin() + index);
  _SoundClips.push_back(clip);
  return clip;
}

void Kestrow4Ball::PlayBallHitSound() {
  AudioController* audio = AudioController::Get();
  // Leaving before a clip is taken keeps the clip order unchanged.
  if (!audio) return;
  engine::AudioClipPtr clip = TakeNextClip();
  if (!clip) return;
  if (auto* title = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>()) title->PlayClip(clip, 1);
}

}  // namespace OmrikVault
