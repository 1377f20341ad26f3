/*
 * Turns touches or the mouse into swipe events through a small state machine. UpdateTouch and
 * UpdateMouse move the state and then call Start, Progress, End or Fail, which raise the events.
 * State and record are written before handlers run, so a handler that reads them sees current
 * values.
 */
#include "frame/input/OmrikGestureSwipe.h"

#include "engine/input/Input.h"

namespace OmrikVault {

using engine::TouchPhase;

void OmrikGestureSwipe::Start(engine::Vector2 position) {
  mCurrentSwipeParameters = SwipeParameters{};
  mCurrentSwipeParameters.StartPosition = position;
  // EndTime starts equal to StartTime, so the record shows no elapsed time until the first
  // Progress or End.
  mCurrentSwipeParameters.StartTime = mCurrentSwipeParameters.EndTime = static_cast<float>(GameTime());
  if (!SwipeStart.Empty()) SwipeStart.Invoke(this, GestureEventArgs(position));
}

void OmrikGestureSwipe::Progress(engine::Vector2 position) {
  mCurrentSwipeParameters.EndPosition = position;
  mCurrentSwipeParameters.EndTime = static_cast<float>(GameTime());
  if (!SwipeProgress.Empty()) SwipeProgress.Invoke(this, GestureEventArgs(position));
}

void OmrikGestureSwipe::End(engine::Vector2 position) {
  mCurrentSwipeParameters.EndPosition = position;
  mCurrentSwipeParameters.EndTime = static_cast<float>(GameTime());
  if (!SwipeEnd.Empty()) SwipeEnd.Invoke(this, GestureEventArgs(position));
  if (!SuccessfulSwipe.Empty()) SuccessfulSwipe.Invoke(this, SwipeGestureEventArgs(mCurrentSwipeParameters));
}

void OmrikGestureSwipe::Fail() {
  // Handlers get the zero vector, not the finger's position; the record keeps what the last Start
  // or Progress wrote.
  if (!SwipeFailed.Empty()) SwipeFailed.Invoke(this, GestureEventArgs(engine::Vector2::zero));
}

void OmrikGestureSwipe::UpdateTouch(std::span<const engine::Touch> touches) {
  if (mState == GestureState::Ended) {
    if (touches.empty()) mState = GestureState::Ready;
    return;
  }
  if (touches.size() != 1) return;  // none, or a second finger freezes the swipe
  const engine::Touch& touch = touches[0];
  if (mState == GestureState::Ready) {
    // A landing finger arrives as Began and is passed over, so StartPosition is where it was first
    // seen moving, not where it touched down.
    if (touch.phase == TouchPhase::Moved) {
      mState = GestureState::InProgress;
      Start(touch.position);
    }
    return;
  }
  switch (touch.phase) {
    case TouchPhase::Moved:
      Progress(touch.position);
      break;
    case TouchPhase::Ended:
      mState = GestureState::Ended;
      End(touch.position);
      break;
    default:  // Began, Stationary, Canceled
      mState = GestureState::Ended;
      Fail();
      break;
  }
}

void OmrikGestureSwipe::UpdateMouse() {
  const engine::Vector2 position(engine::Input::mousePosition());
  if (mState == GestureState::Ready) {
    if (engine::Input::GetMouseButtonDown(0)) {
      mState = GestureState::InProgress;
      Start(position);
    }
    return;
  }
  if (mState != GestureState::InProgress) return;
  // Progress is raised while the button is held even if the pointer rests, so the mouse path never
  // fails a swipe.
  if (engine::Input::GetMouseButton(0)) {
    Progress(position);
  } else {
    mState = GestureState::Ready;
    End(position);
  }
}

}  // namespace OmrikVault
