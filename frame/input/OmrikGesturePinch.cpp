#include "frame/input/OmrikGesturePinch.h"

namespace OmrikVault {

using engine::TouchPhase;

void OmrikGesturePinch::UpdateTouch(std::span<const engine::Touch> touches) {
  if (mState == GestureState::Ended) {
    if (touches.empty()) mState = GestureState::Ready;
    return;
  }
  if (touches.size() != 2) return;
  const engine::Touch& one = touches[0];
  const engine::Touch& two = touches[1];
  const bool bothMoved = one.phase == TouchPhase::Moved && two.phase == TouchPhase::Moved;
  const PinchEventArgs e(one.position, two.position, one.deltaPosition, two.deltaPosition);

  if (mState == GestureState::Ready) {
    if (bothMoved) {
      mState = GestureState::InProgress;
      if (!PinchStart.Empty()) PinchStart.Invoke(this, e);
    }
    return;
  }
  auto gone = [](TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; };
  if (bothMoved) {
    if (!PinchProgress.Empty()) PinchProgress.Invoke(this, e);
  } else if (gone(one.phase) || gone(two.phase)) {
    // A cancelled touch ends the pinch like a lifted one: the finger will not come back, and
    // a pinch left in progress would carry on into the next two-finger gesture.
    mState = GestureState::Ended;
    if (!PinchEnd.Empty()) PinchEnd.Invoke(this, e);
  }
  // Otherwise a finger rests this frame: the pinch stays in progress.
}

}  // namespace OmrikVault
