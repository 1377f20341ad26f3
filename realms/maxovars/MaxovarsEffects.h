#pragma once
// Maxovars' small effects: the bike's dust and the world wrap's reaction (a warp across the
// street's seam shows no dust burst and no stop animation for half a second).
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "realms/world/WorldWrap.h"

namespace OmrikVault {

class MaxovarsBikeAnimation;

class MaxovarsBrelindeBikeParticles : public engine::Component {
 public:
  static constexpr float cBurstSeconds = 0.5f;

  engine::ParticleSystem* _BikeParticles = nullptr;

  void Start() override;
  void ShowParticles();
  void PauseParticleEffect();
  void UnpauseParticleEffect() { mPaused = false; }
  bool IsPaused() const { return mPaused; }

 private:
  engine::Routine ParticlesAnim();
  void SetEmission(bool on);
  bool mPaused = false;
};

class MaxovarsWorldWrapBehaviour : public engine::Component, public IRealmSpecificWorldWrapBehaviour {
 public:
  static constexpr float cUnpauseSeconds = 0.5f;

  MaxovarsBrelindeBikeParticles* mBikeParticles = nullptr;
  MaxovarsBikeAnimation* mBikeAnimation = nullptr;

  void OnWarp() override;

 private:
  engine::Routine Unpause();
};

}  // namespace OmrikVault
