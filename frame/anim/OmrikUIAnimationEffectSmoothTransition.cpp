/*
 * Interpolates between two world positions fixed at construction. Each step writes the position
 * anew from the start, so a move made elsewhere during the run is overwritten.
 */
#include "frame/anim/OmrikUIAnimationEffectSmoothTransition.h"

#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectSmoothTransition::OmrikUIAnimationEffectSmoothTransition(engine::Transform* uiObject,
                                                                               float length,
                                                                               const engine::Vector3& target,
                                                                               eEaseType easeType)
    : OmrikUIAnimationEffectBase(uiObject), Length(length), TargetPosition(target), mEaseType(easeType) {
  if (uiObject) StartingPosition = uiObject->position();
}

void OmrikUIAnimationEffectSmoothTransition::Update() {
  if (mComplete) return;
  engine::Transform* t = LiveTarget(mComplete);
  if (!t) return;
  // Time is added before the position is computed. Once CurrentTime reaches Length, the following
  // Update writes the exact target and completes; a Length of 0 jumps there in the first step.
  if (CurrentTime < Length) {
    CurrentTime += DeltaTime();
    t->SetPosition(TweenValue(StartingPosition, TargetPosition, Ease::Out(TweenFraction(CurrentTime, Length), mEaseType)));
  } else {
    t->SetPosition(TargetPosition);
    mComplete = true;
  }
}

}  // namespace OmrikVault
