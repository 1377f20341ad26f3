/*
 * Looks up the image once at construction and remembers its alpha, then moves that alpha a step
 * towards the target on each Update until the tween reports its end.
 */
#include "frame/anim/OmrikUIAnimationEffectAlpha.h"

#include "frame/anim/Ease.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectAlpha::OmrikUIAnimationEffectAlpha(engine::Transform* uiObject, float length, float target)
    : OmrikUIAnimationEffectBase(uiObject), targetAlpha(target), length(length) {
  engine::Image* image = nullptr;
  if (uiObject) {
    engine::GameObject& go = uiObject->gameObject();
    image = go.GetComponent<engine::Image>();
    if (!image) image = go.GetComponentInChildren<engine::Image>();
  }
  UIObject = image;
  // Read here and not at the first step, so later changes to the alpha do not move the starting
  // point.
  if (image) startAlpha = image->color().a;
}

void OmrikUIAnimationEffectAlpha::Update() {
  if (mComplete) return;
  engine::Image* image = UIObject.Get();
  // The image can be freed between frames. Marking the effect complete lets Complete() still run
  // the callback.
  if (!image) {
    mComplete = true;
    return;
  }
  mComplete = StepTween(
      currentTime, length, DeltaTime(), startAlpha, targetAlpha,
      [](float f) { return Ease::Out(f, eEaseType::Quadratic); }, [image](float a) { image->SetAlpha(a); });
}

}  // namespace OmrikVault
