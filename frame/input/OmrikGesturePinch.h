#pragma once
// A two-finger pinch: PinchStart in the first frame both fingers move, PinchProgress while both
// keep moving, PinchEnd when either lifts or the platform cancels either touch. A finger that
// rests for a frame neither ends nor progresses the pinch. Each event carries both positions and
// both movements of the frame; the first touch of the frame is finger one. Needs multi-touch on;
// touch screens only. After an end, a new pinch waits for a frame with no fingers.
#include "engine/core/Event.h"
#include "frame/input/GestureEventArgs.h"
#include "frame/input/OmrikInputGuestureBase.h"

namespace OmrikVault {

class OmrikGesturePinch : public OmrikInputGuestureBase {
 public:
  enum class GestureState { Ready = 0, InProgress = 1, Ended = 2 };
  using TapHandler = engine::Event<OmrikInputGuestureBase*, const PinchEventArgs&>;

  TapHandler PinchStart;
  TapHandler PinchProgress;
  TapHandler PinchEnd;

  void UpdateTouch(std::span<const engine::Touch> touches) override;
  void UpdateMouse() override {}

  GestureState State() const { return mState; }

 private:
  GestureState mState = GestureState::Ready;
};

}  // namespace OmrikVault
