#pragma once
// Kestrow4's ball: anything that runs into it kicks it away, and it sounds a hit when kicked or
// when it lands hard while it can be seen. The hit clips are shuffled so that neither of the two
// heard last plays next.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace OmrikVault {

class Kestrow4Ball : public engine::Component {
 public:
  float _Force = 15;
  float _MinVelocityToPlayASound = 3;
  std::vector<engine::AudioClipPtr> _SoundClips;
  engine::Renderer* _Renderer = nullptr;

  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void PlayBallHitSound();
  // Takes the next hit clip: a random one of all but the two at the end, moved to the end.
  // Null with fewer than two clips (a ball needs two to play in turn).
  engine::AudioClipPtr TakeNextClip();
};

}  // namespace OmrikVault
