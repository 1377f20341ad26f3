/*
 * Follows one press and reports how long it has lasted. UpdateTouch and UpdateMouse share the
 * state and start time that Begin sets, and send their events through the virtual OnLongTouch
 * methods, whose base versions pass them to attached handlers. An override that doesn't call its
 * base keeps those handlers from hearing of the event.
 */
#include "frame/input/OmrikInputGestureLongTouch.h"

#include "engine/input/Input.h"

namespace OmrikVault {

using engine::TouchPhase;

void OmrikInputGestureLongTouch::Begin(engine::Vector2 position) {
  mStartTime = static_cast<float>(GameTime());
  mStartPosition = position;
  mState = GestureState::InProgress;
  OnLongTouchStart(GestureEventArgs(position));
}

void OmrikInputGestureLongTouch::UpdateTouch(std::span<const engine::Touch> touches) {
  if (touches.empty()) {
    if (mState == GestureState::Ended) mState = GestureState::Ready;
    return;
  }
  // Follows whichever touch is listed first; further fingers still count in holding off the return
  // to Ready.
  const engine::Touch& touch = touches[0];
  const float now = static_cast<float>(GameTime());
  switch (mState) {
    case GestureState::Ready:
      if (touch.phase == TouchPhase::Began) Begin(touch.position);
      break;
    case GestureState::InProgress:
      if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Stationary) {
        // A press begun at 12.0 and seen at 12.5 carries a Duration of 0.5.
        OnLongTouchProgress(LongTouchEventArgs(touch.position, mStartTime, now));
      } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        mState = GestureState::Ended;
        OnLongTouchEnd(LongTouchEventArgs(touch.position, mStartTime, now));
      }
      break;
    case GestureState::Ended:
      break;  // waits for a frame without touches
  }
}

void OmrikInputGestureLongTouch::UpdateMouse() {
  // Ended lasts until the next call, which then goes on as Ready, so a button press in that same
  // frame starts a new press.
  if (mState == GestureState::Ended) mState = GestureState::Ready;
  const engine::Vector2 position(engine::Input::mousePosition());
  if (mState == GestureState::Ready) {
    if (engine::Input::GetMouseButtonDown(0)) Begin(position);
    return;
  }
  const float now = static_cast<float>(GameTime());
  if (engine::Input::GetMouseButton(0)) {
    OnLongTouchProgress(LongTouchEventArgs(position, mStartTime, now));
  } else {
    mState = GestureState::Ended;
    OnLongTouchEnd(LongTouchEventArgs(position, mStartTime, now));
  }
}

void OmrikInputGestureLongTouch::OnLongTouchStart(const GestureEventArgs& e) {
  if (!LongTouchStart.Empty()) LongTouchStart.Invoke(this, e);
}

void OmrikInputGestureLongTouch::OnLongTouchProgress(const LongTouchEventArgs& e) {
  if (!LongTouchProgress.Empty()) LongTouchProgress.Invoke(this, e);
}

void OmrikInputGestureLongTouch::OnLongTouchEnd(const LongTouchEventArgs& e) {
  if (!LongTouchEnd.Empty()) LongTouchEnd.Invoke(this, e);
}

}  // namespace OmrikVault
