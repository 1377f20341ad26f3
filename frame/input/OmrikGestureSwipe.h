#pragma once
// A one-finger (or mouse) swipe: SwipeStart in the first frame the finger moves (or the button
// goes down), SwipeProgress while it keeps moving, SwipeEnd and then SuccessfulSwipe with the
// record when it lifts. A finger that rests for a frame, or a touch that is cancelled, fails the
// swipe (SwipeFailed). With two or more fingers on the screen the swipe is frozen until one is
// left. No minimum distance, duration or speed is imposed; users judge the record.
//
// On a touch screen a new swipe can only start after a frame with no fingers; the mouse path
// never waits.
#include "engine/core/Event.h"
#include "frame/input/GestureEventArgs.h"
#include "frame/input/OmrikInputGuestureBase.h"
#include "frame/input/SwipeParameters.h"

namespace OmrikVault {

class OmrikGestureSwipe : public OmrikInputGuestureBase {
 public:
  enum class GestureState { Ready = 0, InProgress = 1, Ended = 2 };
  using TapHandler = engine::Event<OmrikInputGuestureBase*, const GestureEventArgs&>;
  using SwipeEventHandler = engine::Event<OmrikInputGuestureBase*, const SwipeGestureEventArgs&>;

  TapHandler SwipeStart;
  TapHandler SwipeProgress;
  TapHandler SwipeEnd;
  TapHandler SwipeFailed;
  SwipeEventHandler SuccessfulSwipe;

  void UpdateTouch(std::span<const engine::Touch> touches) override;
  void UpdateMouse() override;

  GestureState State() const { return mState; }
  const SwipeParameters& CurrentSwipeParameters() const { return mCurrentSwipeParameters; }

 private:
  void Start(engine::Vector2 position);
  void Progress(engine::Vector2 position);
  void End(engine::Vector2 position);
  void Fail();

  GestureState mState = GestureState::Ready;
  SwipeParameters mCurrentSwipeParameters;
};

}  // namespace OmrikVault
