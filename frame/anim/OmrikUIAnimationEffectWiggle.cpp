/*
 * Cycles through a wait, a first turn, swings between two end poses and a return home, with one
 * timer for all states. Swing() turns the object and resets the timer when it ends, while Update()
 * chooses the base, angle and end pose. The poses are built from the rotation read at
 * construction, so repeated wiggles do not drift.
 */
#include "frame/anim/OmrikUIAnimationEffectWiggle.h"

#include "engine/core/Random.h"
#include "frame/anim/Ease.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectWiggle::OmrikUIAnimationEffectWiggle(engine::Transform* uiObject, float wiggleLength,
                                                           float timeBetweenWiggles, int numWiggles,
                                                           float distanceToRotate)
    : OmrikUIAnimationEffectBase(uiObject),
      mWiggleLength(wiggleLength),
      mTimeBetweenWiggles(timeBetweenWiggles),
      mDistanceToRotate(distanceToRotate),
      mRandomiseTimeBetween(timeBetweenWiggles == -1.0f || timeBetweenWiggles == 0.0f),
      mNumTimesToWiggle(numWiggles) {
  if (uiObject) mOriginalRotation = uiObject->eulerAngles();
  // With a z angle of 0 and a distance of 10, the two poses are -10 and 10 degrees.
  mLeftmostRotation = mOriginalRotation - engine::Vector3(0, 0, distanceToRotate);
  mRightmostRotation = mOriginalRotation + engine::Vector3(0, 0, distanceToRotate);
  DrawWait();
}

void OmrikUIAnimationEffectWiggle::DrawWait() {
  if (mRandomiseTimeBetween) mTimeBetweenWiggles = engine::Random::Shared().Range(2.0f, 5.0f);
}

bool OmrikUIAnimationEffectWiggle::Swing(engine::Transform& t, const engine::Vector3& base, float degrees,
                                         const engine::Vector3& end) {
  if (mTimer < mWiggleLength) {
    mTimer += DeltaTime();
    const float curve = Ease::Out(TweenFraction(mTimer, mWiggleLength), eEaseType::Quadratic);
    // `degrees` is a signed offset from `base`, and the two must add up to `end`, or the closing
    // write would show as a jump: -10 + 2 * 10 = 10.
    t.SetEulerAngles(base + engine::Vector3(0, 0, curve * degrees));
    return false;
  }
  t.SetEulerAngles(end);
  mTimer = 0;
  return true;
}

void OmrikUIAnimationEffectWiggle::Update() {
  engine::Transform* t = target();
  if (!t) return;
  const float d = mDistanceToRotate;
  switch (mWiggleState) {
    case WiggleState::Waiting:
      if (mTimer < mTimeBetweenWiggles) {
        mTimer += DeltaTime();
      } else {
        mTimer = 0;
        mWiggleState = WiggleState::In;
      }
      break;
    case WiggleState::In:
      if (Swing(*t, mOriginalRotation, -d, mLeftmostRotation)) mWiggleState = WiggleState::Right;
      break;
    case WiggleState::Right:
      if (Swing(*t, mLeftmostRotation, 2 * d, mRightmostRotation)) {
        // Checked after each swing to the right, so Right runs once more than the count. With 2
        // the order is In, Right, Left, Right, Left, Right, Out; with 0 it is In, Right, Out.
        if (mNumWiggles < mNumTimesToWiggle) {
          ++mNumWiggles;
          mWiggleState = WiggleState::Left;
        } else {
          mWiggleState = WiggleState::Out;
        }
      }
      break;
    case WiggleState::Left:
      // Left always hands back to Right, so Out starts from the rightmost pose that it takes as
      // its base.
      if (Swing(*t, mRightmostRotation, -2 * d, mLeftmostRotation)) mWiggleState = WiggleState::Right;
      break;
    case WiggleState::Out:
      if (Swing(*t, mRightmostRotation, -d, mOriginalRotation)) {
        // Without this reset the next wiggle would find its count used up and go from Right
        // straight to Out.
        mNumWiggles = 0;
        DrawWait();
        mWiggleState = WiggleState::Waiting;
      }
      break;
  }
}

}  // namespace OmrikVault
