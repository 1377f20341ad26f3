/*
 * Drives a cycle of one wait and four scaling phases with a single timer, which each state hands
 * on at zero. Phase() does the scaling and reports when a phase is over, while Update() picks the
 * endpoints, the length and the curve and moves to the next state.
 */
#include "frame/anim/OmrikUIAnimationEffectIntermittentPulse.h"

#include "engine/core/Random.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

// The phases share out pulseLength as 0.4, 0.1, 0.1 and 0.4: a pulse of 2 s has phases of 0.8,
// 0.2, 0.2 and 0.8 s, plus one closing step for each.
OmrikUIAnimationEffectIntermittentPulse::OmrikUIAnimationEffectIntermittentPulse(engine::Transform* uiObject,
                                                                                 float startingScale,
                                                                                 float pulseLength,
                                                                                 float timeBetweenPulses)
    : OmrikUIAnimationEffectBase(uiObject),
      mFullPulseLength(pulseLength),
      mInOutLength(pulseLength * 0.4f),
      mPulseLength(pulseLength * 0.1f),
      mTimeBetweenPulses(timeBetweenPulses),
      mPulseScale(engine::Vector3::one * (startingScale * 0.99f)),
      mNormalScale(engine::Vector3::one * startingScale),
      mRandomiseTimeBetween(timeBetweenPulses == -1.0f) {
  // Without this first draw the wait would still be -1 and the first pulse would start at once.
  if (mRandomiseTimeBetween) DrawWait();
}

void OmrikUIAnimationEffectIntermittentPulse::DrawWait() {
  if (mRandomiseTimeBetween) mTimeBetweenPulses = engine::Random::Shared().Range(2.0f, 5.0f);
}

bool OmrikUIAnimationEffectIntermittentPulse::Phase(engine::Transform& t, const engine::Vector3& from,
                                                    const engine::Vector3& to, float length, Curve curve,
                                                    eEaseType type) {
  // The timer moves before the fraction is taken, so the first step already changes the scale; a
  // length of 0 goes straight to the closing write.
  if (mTimer < length) {
    mTimer += DeltaTime();
    t.SetLocalScale(TweenValue(from, to, curve(TweenFraction(mTimer, length), type)));
    return false;
  }
  t.SetLocalScale(to);
  mTimer = 0;
  return true;
}

void OmrikUIAnimationEffectIntermittentPulse::Update() {
  engine::Transform* t = target();
  if (!t) return;
  switch (mPulseState) {
    case PulseState::Waiting:
      if (mTimer < mTimeBetweenPulses) {
        mTimer += DeltaTime();
      } else {
        mTimer = 0;
        mPulseState = PulseState::In;
      }
      break;
    case PulseState::In:
      if (Phase(*t, mNormalScale, mPulseScale, mInOutLength, &Ease::In, eEaseType::Exponential))
        mPulseState = PulseState::PulseIn;
      break;
    // PulseIn grows back to the normal scale and PulseOut shrinks again, so that Out begins at the
    // small scale it eases from.
    case PulseState::PulseIn:
      if (Phase(*t, mPulseScale, mNormalScale, mPulseLength, &Ease::Out, eEaseType::Sinusoidal))
        mPulseState = PulseState::PulseOut;
      break;
    case PulseState::PulseOut:
      if (Phase(*t, mNormalScale, mPulseScale, mPulseLength, &Ease::In, eEaseType::Sinusoidal))
        mPulseState = PulseState::Out;
      break;
    case PulseState::Out:
      if (Phase(*t, mPulseScale, mNormalScale, mInOutLength, &Ease::Out, eEaseType::Exponential)) {
        // Waiting compares the timer with this value, so the new wait must be drawn before the
        // next Waiting step.
        DrawWait();
        mPulseState = PulseState::Waiting;
      }
      break;
  }
}

}  // namespace OmrikVault
