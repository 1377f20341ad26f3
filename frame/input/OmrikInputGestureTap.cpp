/*
 * Recognises single and double taps, by the platform's tap count for touches and by timing button
 * presses and releases for the mouse.
 */
#include "frame/input/OmrikInputGestureTap.h"

#include "engine/input/Input.h"

namespace OmrikVault {

void OmrikInputGestureTap::UpdateTouch(std::span<const engine::Touch> touches) {
  if (touches.empty()) return;
  const engine::Touch& touch = touches[0];
  if (touch.tapCount == 1) {
    if (mSingle.UpdateTapState(touch)) OnSingleTap(GestureEventArgs(touch.position));
  } else if (touch.tapCount == 2) {
    if (mDouble.UpdateTapState(touch)) OnDoubleTap(GestureEventArgs(touch.position));
  }
}

void OmrikInputGestureTap::UpdateMouse() {
  const double now = GameTime();
  // Returns before the buttons are read, so presses and releases during the lock are not recorded.
  if (mDisableClicks) {
    if (now - mDisableClicksSince < mLockDuration) return;
    mDisableClicks = false;
  }
  if (engine::Input::GetMouseButtonDown(0)) mSingleClickStart = now;
  if (!engine::Input::GetMouseButtonUp(0)) return;

  const GestureEventArgs e{engine::Vector2(engine::Input::mousePosition())};
  // Runs ahead of the double-click test, so a quick second click raises Single and then Double. A
  // start of -1 means nothing is pending.
  if (mSingleClickStart >= 0 && now - mSingleClickStart < mSingleClickLimit) {
    OnSingleTap(e);
    mSingleClickStart = -1;
  }
  // Measured from release to release: releases at 5.0 and 5.2 give a gap of 0.2 to hold against
  // the limit.
  if (mDoubleClickStart >= 0 && now - mDoubleClickStart < mDoubleClickLimit) {
    OnDoubleTap(e);
    mDoubleClickStart = -1;
    mDisableClicks = true;
    mDisableClicksSince = now;
  } else {
    // A release too late to complete a double click becomes the first of a new pair.
    mDoubleClickStart = now;
  }
}

void OmrikInputGestureTap::OnSingleTap(const GestureEventArgs& e) {
  if (!Single.Empty()) Single.Invoke(this, e);
}

void OmrikInputGestureTap::OnDoubleTap(const GestureEventArgs& e) {
  if (!Double.Empty()) Double.Invoke(this, e);
}

}  // namespace OmrikVault
