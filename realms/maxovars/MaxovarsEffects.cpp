/*
 * Switches dust emission on for short bursts and holds back both dust and stop animation after a
 * warp. Each timed effect is a named routine, stopped before it is started anew, so the latest
 * request decides when it ends.
 */
#include "realms/maxovars/MaxovarsEffects.h"

#include "engine/core/Log.h"
#include "realms/maxovars/MaxovarsBike.h"

namespace OmrikVault {

void MaxovarsBrelindeBikeParticles::Start() { SetEmission(false); }

void MaxovarsBrelindeBikeParticles::SetEmission(bool on) {
  if (_BikeParticles) _BikeParticles->emission.enabled = on;
}

void MaxovarsBrelindeBikeParticles::ShowParticles() {
  if (mPaused) return;
  engine::Log::Info("ShowParticles");
  // A second burst 0.3 s into the first keeps the dust going until 0.8 s; the old routine would
  // have cut it at 0.5.
  StopRoutine("ParticlesAnim");
  StartRoutine(ParticlesAnim(), "ParticlesAnim");
}

engine::Routine MaxovarsBrelindeBikeParticles::ParticlesAnim() {
  SetEmission(true);
  co_await engine::Seconds(cBurstSeconds);
  SetEmission(false);
}

void MaxovarsBrelindeBikeParticles::PauseParticleEffect() {
  mPaused = true;
  SetEmission(false);
  // Ending emission leaves living particles in place, so they are removed too.
  if (_BikeParticles) _BikeParticles->Clear();
}

void MaxovarsWorldWrapBehaviour::OnWarp() {
  if (mBikeParticles) mBikeParticles->PauseParticleEffect();
  if (mBikeAnimation) mBikeAnimation->PauseStopAnimation();
  StopRoutine("Unpause");
  StartRoutine(Unpause(), "Unpause");
}

engine::Routine MaxovarsWorldWrapBehaviour::Unpause() {
  co_await engine::Seconds(cUnpauseSeconds);
  if (mBikeParticles) mBikeParticles->UnpauseParticleEffect();
  if (mBikeAnimation) mBikeAnimation->UnpauseStopAnimation();
}

}  // namespace OmrikVault
