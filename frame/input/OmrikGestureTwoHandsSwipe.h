#pragma once
// Two fingers swiping at once. Each finger keeps its own record, filled as for the one-finger
// swipe. Events come in pairs, finger one first, and a pair is raised only when both of its
// events have handlers. Needs multi-touch on; touch screens only.
//
// The gesture starts when both fingers move in one frame, progresses while both keep moving and
// ends, successfully, when both lift in one frame. When finger one lifts first the gesture waits
// for finger two; any other combination fails it. If every finger is gone and the gesture is
// still waiting, it fails: it can no longer end as a pair, and left waiting it would carry its
// old records into the next two-finger gesture.
#include "engine/core/Event.h"
#include "frame/input/GestureEventArgs.h"
#include "frame/input/OmrikInputGuestureBase.h"
#include "frame/input/SwipeParameters.h"

namespace OmrikVault {

class OmrikGestureTwoHandsSwipe : public OmrikInputGuestureBase {
 public:
  enum class GestureState { Ready = 0, InProgress = 1, Ended = 2 };
  using TapHandler = engine::Event<OmrikInputGuestureBase*, const GestureEventArgs&>;
  using SwipeEventHandler = engine::Event<OmrikInputGuestureBase*, const SwipeGestureEventArgs&>;

  TapHandler FingerOneSwipeStart;
  TapHandler FingerOneSwipeProgress;
  TapHandler FingerOneSwipeEnd;
  TapHandler FingerOneSwipeFailed;
  TapHandler FingerTwoSwipeStart;
  TapHandler FingerTwoSwipeProgress;
  TapHandler FingerTwoSwipeEnd;
  TapHandler FingerTwoSwipeFailed;
  SwipeEventHandler SuccessfulFingerOneSwipe;
  SwipeEventHandler SuccessfulFingerTwoSwipe;

  void UpdateTouch(std::span<const engine::Touch> touches) override;
  void UpdateMouse() override {}

  GestureState State() const { return mState; }

 private:
  void Start(engine::Vector2 one, engine::Vector2 two);
  void Progress(engine::Vector2 one, engine::Vector2 two);
  void End(engine::Vector2 one, engine::Vector2 two);
  void Fail();
  void RaisePair(TapHandler& first, engine::Vector2 one, TapHandler& second, engine::Vector2 two);

  GestureState mState = GestureState::Ready;
  SwipeParameters mFingerOneSwipeParameters;
  SwipeParameters mFingerTwoSwipeParameters;
  float mCounter = 0;  // seconds finger one has been reported lifted while finger two was not
};

}  // namespace OmrikVault
