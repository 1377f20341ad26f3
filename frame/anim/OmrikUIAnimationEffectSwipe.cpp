/*
 * Alternates between a slide and a rest at the start, each lasting `length`, until the count runs
 * out and End completes the effect. Both states use currentTime, which restarts at each change
 * between them.
 */
#include "frame/anim/OmrikUIAnimationEffectSwipe.h"

#include <algorithm>

#include "frame/anim/Ease.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectSwipe::OmrikUIAnimationEffectSwipe(engine::Transform* uiObject, float length,
                                                         const engine::Vector3& target, int numberOfMovements)
    : OmrikUIAnimationEffectBase(uiObject),
      length(length),
      targetPosition(target),
      numberOfMovements(std::max(numberOfMovements, 1)) {
  if (uiObject) {
    startingPosition = uiObject->position();
    mObjectImage = uiObject->gameObject().GetComponent<engine::Image>();
  }
}

// The handle is looked up on each call, so if the image goes away during a swipe the motion
// carries on without it.
void OmrikUIAnimationEffectSwipe::SetAlpha(float alpha) {
  if (engine::Image* image = mObjectImage.Get()) image->SetAlpha(alpha);
}

void OmrikUIAnimationEffectSwipe::Update() {
  if (mComplete) return;
  engine::Transform* t = LiveTarget(mComplete);
  if (!t) return;
  switch (mCurrentState) {
    case State::MoveIn:
      if (currentTime < length) {
        currentTime += DeltaTime();
        t->SetPosition(TweenValue(startingPosition, targetPosition,
                                  Ease::Out(TweenFraction(currentTime, length), eEaseType::Exponential)));
        // The fade is timed by kFadeTime, not by length: in a slide of 1 s the last 0.8 s move an
        // image that has already faded out.
        SetAlpha(1.0f - Ease::Out(TweenFraction(currentTime, kFadeTime), eEaseType::Quintic));
      } else {
        mCurrentState = State::MoveBack;
        currentTime = 0;
      }
      break;
    case State::MoveBack:
      if (currentTime < length) {
        currentTime += DeltaTime();
        // The object jumps back to the start rather than sliding there.
        t->SetPosition(startingPosition);
        SetAlpha(1.0f);
      } else {
        // Counted after the rest, so 2 movements run as slide, rest, slide, rest, End.
        --numberOfMovements;
        currentTime = 0;
        mCurrentState = numberOfMovements > 0 ? State::MoveIn : State::End;
      }
      break;
    case State::End:
      t->SetPosition(startingPosition);
      SetAlpha(1.0f);
      mComplete = true;
      break;
  }
}

}  // namespace OmrikVault
