/*
 * Tweens the local scale from a start captured at construction, along a curve that is limited on
 * its upper side only.
 */
#include "frame/anim/OmrikUIAnimationEffectPopOut.h"

#include <algorithm>

#include "frame/anim/Ease.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectPopOut::OmrikUIAnimationEffectPopOut(engine::Transform* uiObject, float length,
                                                           const engine::Vector3& target)
    : OmrikUIAnimationEffectBase(uiObject), length(length), targetScale(target) {
  if (uiObject) startingScale = uiObject->localScale();
}

void OmrikUIAnimationEffectPopOut::Update() {
  if (mComplete) return;
  engine::Transform* t = LiveTarget(mComplete);
  if (!t) return;
  // In Back begins below zero, which moves the scale away from the target: -0.1 on the way from 1
  // to 0 gives 1.1.
  mComplete = StepTween(
      currentTime, length, DeltaTime(), startingScale, targetScale,
      [](float f) { return std::min(Ease::In(f, eEaseType::Back), 1.0f); },
      [t](const engine::Vector3& v) { t->SetLocalScale(v); });
}

}  // namespace OmrikVault
