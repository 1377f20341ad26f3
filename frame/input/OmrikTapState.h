#pragma once
// The state machine of one tap on a touch screen: a touch that begins and ends without moving
// and with at most a few still frames in between.
#include "engine/input/Touch.h"

namespace OmrikVault {

class OmrikTapState {
 public:
  enum class GestureState { Ready = 0, InProgress = 1 };

  // Feeds the frame's touch; true when a tap has just completed.
  bool UpdateTapState(const engine::Touch& touch);

  GestureState State() const { return mState; }

  int mMaxStationaryFrameCount = 5;
  GestureState mState = GestureState::Ready;
  int mStationaryFrameCount = 0;
};

}  // namespace OmrikVault
