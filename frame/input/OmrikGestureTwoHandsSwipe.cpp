/*
 * Tracks two fingers as one gesture, with a state machine run by UpdateTouch. Start, Progress and
 * End write both records first and then raise the events in pairs, so the records are kept up even
 * with no handler attached. A frame with one finger, or with three or more, leaves state and
 * records as they are.
 */
#include "frame/input/OmrikGestureTwoHandsSwipe.h"

#include <initializer_list>
#include <utility>

namespace OmrikVault {

using engine::TouchPhase;

void OmrikGestureTwoHandsSwipe::RaisePair(TapHandler& first, engine::Vector2 one, TapHandler& second,
                                          engine::Vector2 two) {
  // One missing handler silences both events: with just FingerOneSwipeStart attached, nothing is
  // raised at the start.
  if (first.Empty() || second.Empty()) return;
  first.Invoke(this, GestureEventArgs(one));
  second.Invoke(this, GestureEventArgs(two));
}

void OmrikGestureTwoHandsSwipe::Start(engine::Vector2 one, engine::Vector2 two) {
  const float now = static_cast<float>(GameTime());
  // The pairs are copied, but each holds a pointer, so the writes reach the member records.
  for (auto [record, position] : {std::pair{&mFingerOneSwipeParameters, one}, std::pair{&mFingerTwoSwipeParameters, two}}) {
    *record = SwipeParameters{};
    record->StartPosition = position;
    record->StartTime = record->EndTime = now;
  }
  RaisePair(FingerOneSwipeStart, one, FingerTwoSwipeStart, two);
}

void OmrikGestureTwoHandsSwipe::Progress(engine::Vector2 one, engine::Vector2 two) {
  const float now = static_cast<float>(GameTime());
  mFingerOneSwipeParameters.EndPosition = one;
  mFingerTwoSwipeParameters.EndPosition = two;
  mFingerOneSwipeParameters.EndTime = mFingerTwoSwipeParameters.EndTime = now;
  RaisePair(FingerOneSwipeProgress, one, FingerTwoSwipeProgress, two);
}

void OmrikGestureTwoHandsSwipe::End(engine::Vector2 one, engine::Vector2 two) {
  const float now = static_cast<float>(GameTime());
  mFingerOneSwipeParameters.EndPosition = one;
  mFingerTwoSwipeParameters.EndPosition = two;
  mFingerOneSwipeParameters.EndTime = mFingerTwoSwipeParameters.EndTime = now;
  RaisePair(FingerOneSwipeEnd, one, FingerTwoSwipeEnd, two);
  if (!SuccessfulFingerOneSwipe.Empty() && !SuccessfulFingerTwoSwipe.Empty()) {
    SuccessfulFingerOneSwipe.Invoke(this, SwipeGestureEventArgs(mFingerOneSwipeParameters));
    SuccessfulFingerTwoSwipe.Invoke(this, SwipeGestureEventArgs(mFingerTwoSwipeParameters));
  }
}

void OmrikGestureTwoHandsSwipe::Fail() {
  RaisePair(FingerOneSwipeFailed, engine::Vector2::zero, FingerTwoSwipeFailed, engine::Vector2::zero);
}

void OmrikGestureTwoHandsSwipe::UpdateTouch(std::span<const engine::Touch> touches) {
  if (mState == GestureState::Ended) {
    if (touches.empty()) mState = GestureState::Ready;
    return;
  }
  // Must come before the size check, which would return on an empty frame. Goes straight to Ready
  // because this frame is already the finger-free one that Ended would wait for.
  if (mState == GestureState::InProgress && touches.empty()) {
    mState = GestureState::Ready;
    Fail();
    return;
  }
  if (touches.size() != 2) return;
  const engine::Touch& one = touches[0];
  const engine::Touch& two = touches[1];
  const bool bothMoved = one.phase == TouchPhase::Moved && two.phase == TouchPhase::Moved;

  if (mState == GestureState::Ready) {
    if (bothMoved) {
      mCounter = 0;
      mState = GestureState::InProgress;
      Start(one.position, two.position);
    }
    return;
  }
  if (bothMoved) {
    Progress(one.position, two.position);
  } else if (one.phase == TouchPhase::Ended) {
    // The test comes before the addition. At 0.25 s a frame, four waiting frames pass with 0,
    // 0.25, 0.5 and 0.75, and the fifth finds 1. When both fingers lift at once, with no wait
    // before, the counter is 0 and End runs in that frame.
    if (mCounter < 1) {
      mCounter += FrameTime();
      if (two.phase == TouchPhase::Ended) {
        mState = GestureState::Ended;
        End(one.position, two.position);
      }
    } else {
      mState = GestureState::Ended;
    }
  } else {
    // Finger two lifting first ends up here, and so does finger one resting for a frame, or moving
    // while finger two rests.
    mState = GestureState::Ended;
    Fail();
  }
}

}  // namespace OmrikVault
