/*
 * Runs a two-state cycle, In then Out, over one shared timer. The counter rises at the top of a
 * pulse and is compared with the total at the bottom, where the effect either starts another pulse
 * or completes.
 */
#include "frame/anim/OmrikUIAnimationEffectCountedPulses.h"

#include "frame/anim/Ease.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

// Both scales come from the argument, not from the object: a startingScale of 2 moves x, y and z
// between 2 and 2.2.
OmrikUIAnimationEffectSpecificPulses::OmrikUIAnimationEffectSpecificPulses(engine::Transform* uiObject,
                                                                           float startingScale, int numberOfPulses)
    : OmrikUIAnimationEffectBase(uiObject),
      mTotalNumberOfPulses(numberOfPulses),
      mPulseScale(engine::Vector3::one * (startingScale * 1.1f)),
      mNormalScale(engine::Vector3::one * startingScale) {}

void OmrikUIAnimationEffectSpecificPulses::Update() {
  if (mComplete) return;
  engine::Transform* t = LiveTarget(mComplete);
  if (!t) return;
  switch (mPulseState) {
    case PulseState::In:
      // Easing and closing are separate steps: once the timer has reached 0.4, the next Update
      // writes the exact end scale and restarts the timer.
      if (mTimer < mInOutLength) {
        mTimer += DeltaTime();
        t->SetLocalScale(TweenValue(mNormalScale, mPulseScale,
                                    Ease::In(TweenFraction(mTimer, mInOutLength), eEaseType::Exponential)));
      } else {
        t->SetLocalScale(mPulseScale);
        mTimer = 0;
        // With a total of 2, the counter is 1 after the first growth, so 1 < 2 starts another
        // pulse; at 2 the effect ends.
        ++mCounter;
        mPulseState = PulseState::Out;
      }
      break;
    case PulseState::Out:
      if (mTimer < mInOutLength) {
        mTimer += DeltaTime();
        t->SetLocalScale(TweenValue(mPulseScale, mNormalScale,
                                    Ease::Out(TweenFraction(mTimer, mInOutLength), eEaseType::Exponential)));
      } else {
        t->SetLocalScale(mNormalScale);
        mTimer = 0;
        // The counter is checked after a pulse, so a count of zero still pulses once.
        if (mCounter < mTotalNumberOfPulses)
          mPulseState = PulseState::In;
        else
          mComplete = true;
      }
      break;
    case PulseState::PulseIn:
    case PulseState::PulseOut: break;
  }
}

}  // namespace OmrikVault
