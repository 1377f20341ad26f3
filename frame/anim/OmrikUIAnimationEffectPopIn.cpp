/*
 * Captures the local scale once and tweens from that fixed start, so a step does not depend on the
 * scale the one before it wrote.
 */
#include "frame/anim/OmrikUIAnimationEffectPopIn.h"

#include "frame/anim/Ease.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectPopIn::OmrikUIAnimationEffectPopIn(engine::Transform* uiObject, float length,
                                                         const engine::Vector3& target)
    : OmrikUIAnimationEffectBase(uiObject), length(length), targetScale(target) {
  if (uiObject) startingScale = uiObject->localScale();
}

void OmrikUIAnimationEffectPopIn::Update() {
  if (mComplete) return;
  engine::Transform* t = LiveTarget(mComplete);
  if (!t) return;
  // A curve value above 1 carries the scale past the target: 1.1 on the way from 0 to 2 gives 2.2.
  mComplete = StepTween(
      currentTime, length, DeltaTime(), startingScale, targetScale,
      [](float f) { return Ease::Out(f, eEaseType::Elastic); }, [t](const engine::Vector3& v) { t->SetLocalScale(v); });
}

}  // namespace OmrikVault
