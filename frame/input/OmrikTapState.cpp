/*
 * Follows one touch and reports a tap on the frame it ends, unless movement, cancellation or too
 * long a rest has already put the machine back to Ready.
 */
#include "frame/input/OmrikTapState.h"

namespace OmrikVault {

bool OmrikTapState::UpdateTapState(const engine::Touch& touch) {
  using engine::TouchPhase;
  if (mState == GestureState::Ready) {
    if (touch.phase == TouchPhase::Began) {
      mState = GestureState::InProgress;
      mStationaryFrameCount = 0;
    }
    return false;
  }
  switch (touch.phase) {
    case TouchPhase::Began:
      return false;
    // With the limit at 5, the fifth still frame is accepted and the sixth abandons the tap.
    case TouchPhase::Stationary:
      // A finger that rests too long is a hold, not a tap.
      if (++mStationaryFrameCount > mMaxStationaryFrameCount) mState = GestureState::Ready;
      return false;
    case TouchPhase::Moved:
    case TouchPhase::Canceled:
      mState = GestureState::Ready;
      return false;
    case TouchPhase::Ended:
      mState = GestureState::Ready;
      return true;
  }
  return false;
}

}  // namespace OmrikVault
