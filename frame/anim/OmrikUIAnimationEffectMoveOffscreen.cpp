/*
 * Fixes the whole path in the constructor, then only interpolates along it in Update. The screen
 * size is read once, so a resize during the move does not change the destination.
 */
#include "frame/anim/OmrikUIAnimationEffectMoveOffscreen.h"

#include "engine/core/Screen.h"
#include "frame/anim/TweenMath.h"

namespace OmrikVault {

OmrikUIAnimationEffectMoveOffscreen::OmrikUIAnimationEffectMoveOffscreen(engine::Transform* uiObject,
                                                                         UIMoveDirection direction, float length,
                                                                         eEaseType ease)
    : OmrikUIAnimationEffectBase(uiObject), mLength(length), mEase(ease) {
  if (uiObject) mStartPoint = uiObject->position();
  switch (direction) {
    case UIMoveDirection::Up: mDirection = engine::Vector3(0, 1, 0); break;
    case UIMoveDirection::Down: mDirection = engine::Vector3(0, -1, 0); break;
    case UIMoveDirection::Left: mDirection = engine::Vector3(-1, 0, 0); break;
    case UIMoveDirection::Right: mDirection = engine::Vector3(1, 0, 0); break;
    default: return;  // direction and destination stay zero
  }
  const bool vertical = direction == UIMoveDirection::Up || direction == UIMoveDirection::Down;
  // On a 1920 by 1080 screen, Left from (100, 200, 0) ends at (-1820, 200, 0) and Up ends at (100,
  // 1280, 0).
  const float distance = static_cast<float>(vertical ? engine::Screen::height() : engine::Screen::width());
  mDestination = mStartPoint + mDirection * distance;
}

void OmrikUIAnimationEffectMoveOffscreen::Update() {
  if (mComplete) return;
  // Like every effect here, a freed target ends the move instead of being written to.
  engine::Transform* t = LiveTarget(mComplete);
  if (!t) return;
  // A length of 0 skips the easing and jumps to the destination in the first step.
  if (mTimer < mLength) {
    mTimer += DeltaTime();
    t->SetPosition(TweenValue(mStartPoint, mDestination, Ease::In(TweenFraction(mTimer, mLength), mEase)));
  } else {
    // The end has a step of its own after the timer reaches the length, and only then does
    // Complete() see a finished move.
    t->SetPosition(mDestination);
    mComplete = true;
  }
}

}  // namespace OmrikVault
