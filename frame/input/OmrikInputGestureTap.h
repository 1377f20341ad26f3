#pragma once
// Single and double taps. On a touch screen the platform's tap count decides: the first tap of
// a double tap raises Single, the second Double. With the mouse, a press released within 0.3 s
// is a single click, and two releases within 0.8 s a double click, after which clicks are
// ignored for 0.4 s; a quick double click therefore raises Single, Single, Double.
#include "engine/core/Event.h"
#include "frame/input/GestureEventArgs.h"
#include "frame/input/OmrikInputGuestureBase.h"
#include "frame/input/OmrikTapState.h"

namespace OmrikVault {

class OmrikInputGestureTap : public OmrikInputGuestureBase {
 public:
  using TapHandler = engine::Event<OmrikInputGuestureBase*, const GestureEventArgs&>;

  TapHandler Single;
  TapHandler Double;

  void UpdateTouch(std::span<const engine::Touch> touches) override;
  void UpdateMouse() override;

  virtual void OnSingleTap(const GestureEventArgs& e);
  virtual void OnDoubleTap(const GestureEventArgs& e);

  static constexpr float mSingleClickLimit = 0.3f;  // longest press of a click
  static constexpr float mDoubleClickLimit = 0.8f;  // longest time between the releases of a double click
  static constexpr float mLockDuration = 0.4f;      // clicks ignored after a double click

 private:
  OmrikTapState mSingle;
  OmrikTapState mDouble;
  // Game times of the last press and of the last release that did not complete a double
  // click; negative when there is none. Time 0 is a valid time (the first frame).
  double mSingleClickStart = -1;
  double mDoubleClickStart = -1;
  bool mDisableClicks = false;
  double mDisableClicksSince = 0;
};

}  // namespace OmrikVault
