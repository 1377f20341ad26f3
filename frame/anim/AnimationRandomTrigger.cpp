/*
 * Counts frame time up to a randomly drawn wait, then fires the trigger and draws again; the
 * animator is looked up once, in Start.
 */
#include "frame/anim/AnimationRandomTrigger.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace OmrikVault {

void AnimationRandomTrigger::Start() {
  mAnimator = GetComponent<engine::Animator>();
  SetNextTriggerTime();
}

void AnimationRandomTrigger::SetNextTriggerTime() {
  mTimer = 0;
  mNextAnimationTime = engine::Random::Shared().Range(_MinAnimationTime, _MaxAnimationTime);
}

void AnimationRandomTrigger::Update() {
  engine::Engine* e = engine::Engine::Current();
  mTimer += e ? e->time().deltaTime : 0.0f;
  if (mNextAnimationTime > mTimer) return;
  // An object without an animator keeps its timer running and fires nothing.
  if (engine::Animator* animator = mAnimator.Get()) animator->SetTrigger(_AnimationTriggerString);
  // Time past the wait is not carried over: a wait of 1.0 noticed at 1.03 restarts from 0.
  SetNextTriggerTime();
}

}  // namespace OmrikVault
