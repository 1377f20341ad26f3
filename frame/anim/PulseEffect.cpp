/*
 * Steps the pulse as a three-state timer whose states share one clock, set back to zero at every
 * change of state. Start and Reset record the resting and enlarged sizes that the states move
 * between. StartPulse and StopPulse switch the stepping on and off but leave the state as it is.
 */
#include "frame/anim/PulseEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace OmrikVault {
namespace {
float DeltaTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}
// The share of a half pulse gone by; a pulse time of 0 finishes at once (0/0 would turn the
// scale into NaN for good).
float HalfPulseFraction(float current, float half) { return half > 0 ? current / half : 1.0f; }
}  // namespace

void PulseEffect::Awake() {
  mCurrentPulseState = PulseState::Waiting;
  mHalfPulseTime = _PulseTime * 0.5f;
}

// The scale at this moment becomes the resting size. Taken mid-pulse at 1.1 with a share of 0.1,
// the new maximum would be 1.21.
void PulseEffect::TakeSizes() {
  mMinSizeVector = transform().localScale();
  mMaxSizeVector = mMinSizeVector * (1.0f + _SizePercentIncrease);
}

void PulseEffect::Start() {
  TakeSizes();
  if (_StartWithPulse) mCurrentPulseState = PulseState::Expanding;
}

void PulseEffect::OnEnable() {
  if (_ResetOnEnable) Reset();
}

// mPulseEnabled is not touched, so an effect halted by StopPulse stays still after a reset.
void PulseEffect::Reset() {
  mCurrentTime = 0;
  mCurrentPulseState = PulseState::Waiting;
  mHalfPulseTime = _PulseTime * 0.5f;
  TakeSizes();
}

void PulseEffect::Update() {
  if (!mPulseEnabled) return;
  mHalfPulseTime = _PulseTime * 0.5f;
  mCurrentTime += DeltaTime();
  engine::Transform& t = transform();
  switch (mCurrentPulseState) {
    case PulseState::Expanding:
      t.SetLocalScale(engine::Vector3::Lerp(t.localScale(), mMaxSizeVector, HalfPulseFraction(mCurrentTime, mHalfPulseTime)));
      if (mCurrentTime >= mHalfPulseTime) {
        // Time beyond the half is dropped, so a long frame moves on by one state at most.
        mCurrentTime = 0;
        mCurrentPulseState = PulseState::Retracting;
      }
      break;
    case PulseState::Retracting:
      t.SetLocalScale(engine::Vector3::Lerp(t.localScale(), mMinSizeVector, HalfPulseFraction(mCurrentTime, mHalfPulseTime)));
      if (mCurrentTime >= mHalfPulseTime) {
        mCurrentTime = 0;
        mCurrentPulseState = PulseState::Waiting;
      }
      break;
    case PulseState::Waiting:
      if (mCurrentTime >= _PulseWaitTime && !_ManualPulse) {
        mCurrentTime = 0;
        mCurrentPulseState = PulseState::Expanding;
      }
      break;
  }
}

// A pulse stopped while Waiting waits the full _PulseWaitTime again before it grows.
void PulseEffect::StartPulse() {
  transform().SetLocalScale(mMinSizeVector);
  mCurrentTime = 0;
  mPulseEnabled = true;
}

void PulseEffect::StopPulse() {
  transform().SetLocalScale(mMinSizeVector);
  mCurrentTime = 0;
  mPulseEnabled = false;
}

// Does not switch stepping on: after StopPulse, the growth starts only once StartPulse is called.
void PulseEffect::Pulse() {
  mCurrentTime = 0;
  mCurrentPulseState = PulseState::Expanding;
}

}  // namespace OmrikVault
