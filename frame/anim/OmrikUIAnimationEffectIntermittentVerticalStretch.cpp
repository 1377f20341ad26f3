/*
 * Two flags and one timer form the cycle: mStretchingUp, then mStretchingDown, and neither set
 * means waiting. Each stage ends by setting the timer back to zero, because the next stage
 * measures its own time from there.
 */
#include "frame/anim/OmrikUIAnimationEffectIntermittentVerticalStretch.h"

#include "base/Extensions.h"
#include "frame/anim/Ease.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectIntermittentVerticalStretch::OmrikUIAnimationEffectIntermittentVerticalStretch(
    engine::RectTransform* uiObject, float stretchLength, float timeBetweenStretches)
    : OmrikUIAnimationEffectBase(uiObject ? &uiObject->transform() : nullptr),
      mStretchTime(stretchLength),
      mTimeBetweenStretches(timeBetweenStretches),
      mRandomiseTimeBetween(timeBetweenStretches == -1.0f) {
  // Must come before the stretch scale is derived from it: a y scale of 0.5 gives a peak of 0.6.
  if (uiObject) mNormalScale = uiObject->transform().localScale().y;
  mStretchScale = mNormalScale * 1.2f;
  DrawWait();
}

void OmrikUIAnimationEffectIntermittentVerticalStretch::DrawWait() {
  if (mRandomiseTimeBetween) mTimeBetweenStretches = OmrikRandom::FloatInRange(2.0f, 4.0f);
}

void OmrikUIAnimationEffectIntermittentVerticalStretch::SetY(engine::Transform& t, float y) {
  // Reads the scale afresh, so changes made elsewhere to x and z during a stretch are kept.
  engine::Vector3 s = t.localScale();
  s.y = y;
  t.SetLocalScale(s);
}

void OmrikUIAnimationEffectIntermittentVerticalStretch::Update() {
  engine::Transform* t = target();
  if (!t) return;
  if (mStretchingUp) {
    if (mTimer < mStretchTime) {
      mTimer += DeltaTime();
      // With a normal scale of 1 and a curve value of 0.5, y becomes 1 + 0.2 * 0.5 = 1.1.
      SetY(*t, mNormalScale + (mStretchScale - mNormalScale) *
                                  Ease::Out(TweenFraction(mTimer, mStretchTime), eEaseType::Quartic));
    } else {
      SetY(*t, mStretchScale);
      mTimer = 0;
      mStretchingUp = false;
      mStretchingDown = true;
    }
  } else if (mStretchingDown) {
    if (mTimer < mStretchTime) {
      mTimer += DeltaTime();
      SetY(*t, mStretchScale + (mNormalScale - mStretchScale) *
                                   Ease::Out(TweenFraction(mTimer, mStretchTime), eEaseType::Quartic));
    } else {
      SetY(*t, mNormalScale);
      mTimer = 0;
      mStretchingDown = false;
    }
  } else if (mTimer < mTimeBetweenStretches) {
    mTimer += DeltaTime();
  } else {
    mTimer = 0;
    mStretchingUp = true;
    // The wait just over has already been compared, so this draws the one that follows the coming
    // stretch. A fixed wait is left as it is.
    DrawWait();
  }
}

}  // namespace OmrikVault
