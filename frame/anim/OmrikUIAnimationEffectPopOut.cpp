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
  engine::Transform* t = target();
  if (!t) {
    mComplete = true;
    return;
  }
  if (currentTime < length) {
    currentTime += DeltaTime();
    const float curve = std::min(Ease::In(TweenFraction(currentTime, length), eEaseType::Back), 1.0f);
    t->SetLocalScale(TweenValue(startingScale, targetScale, curve));
  } else {
    t->SetLocalScale(targetScale);
    mComplete = true;
  }
}

}  // namespace OmrikVault
