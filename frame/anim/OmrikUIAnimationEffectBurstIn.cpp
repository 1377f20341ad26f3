/*
 * Reads the start position once in the constructor, then lets StepTween write an eased position
 * between two fixed points on each Update until it reports the end.
 */
#include "frame/anim/OmrikUIAnimationEffectBurstIn.h"

#include "frame/anim/Ease.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectBurstIn::OmrikUIAnimationEffectBurstIn(engine::Transform* uiObject, float length,
                                                             const engine::Vector3& target)
    : OmrikUIAnimationEffectBase(uiObject), length(length), targetPosition(target) {
  if (uiObject) startingPosition = uiObject->position();
}

void OmrikUIAnimationEffectBurstIn::Update() {
  if (mComplete) return;
  engine::Transform* t = LiveTarget(mComplete);
  if (!t) return;
  // The lambda keeps the raw pointer only for this call; the next Update asks LiveTarget for it
  // again.
  mComplete = StepTween(
      currentTime, length, DeltaTime(), startingPosition, targetPosition,
      [](float f) { return Ease::Out(f, eEaseType::Bounce); }, [t](const engine::Vector3& v) { t->SetPosition(v); });
}

}  // namespace OmrikVault
