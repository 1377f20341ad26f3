#pragma once
// A press followed from start to end: LongTouchStart when the finger lands (or the left button
// goes down), LongTouchProgress each frame while it stays, LongTouchEnd when it lifts. No
// minimum duration is imposed; users judge Duration. On a touch screen a new press can only
// start after a frame with no fingers at all.
#include "engine/core/Event.h"
#include "frame/input/GestureEventArgs.h"
#include "frame/input/OmrikInputGuestureBase.h"

namespace OmrikVault {

class OmrikInputGestureLongTouch : public OmrikInputGuestureBase {
 public:
  enum class GestureState { Ready = 0, InProgress = 1, Ended = 2 };

  engine::Event<OmrikInputGuestureBase*, const GestureEventArgs&> LongTouchStart;
  engine::Event<OmrikInputGuestureBase*, const LongTouchEventArgs&> LongTouchProgress;
  engine::Event<OmrikInputGuestureBase*, const LongTouchEventArgs&> LongTouchEnd;

  void UpdateTouch(std::span<const engine::Touch> touches) override;
  void UpdateMouse() override;

  virtual void OnLongTouchStart(const GestureEventArgs& e);
  virtual void OnLongTouchProgress(const LongTouchEventArgs& e);
  virtual void OnLongTouchEnd(const LongTouchEventArgs& e);

  GestureState State() const { return mState; }

 private:
  void Begin(engine::Vector2 position);

  GestureState mState = GestureState::Ready;
  float mStartTime = 0;
  engine::Vector2 mStartPosition;
};

}  // namespace OmrikVault
