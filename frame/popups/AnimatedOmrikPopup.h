#pragma once
// A popup whose body and full-screen input blocker open and close by animation: both animators
// take the triggers "Open" and "Close", and the body's closing clip ends with the event that
// PopUpAnimationEventListener turns into OnFinishCloseAnimation, which completes the hide.
//
// While the closing animation runs the popup is still open, so a clearing of the title popups
// spares it. A closing animation that never reports its end (a clip without its event, an
// animator disabled mid-way) would leave the popup open for good and, for a popup of
// PopupManager, hold up its queue; the hide therefore completes on its own after
// _CloseAnimationTimeout seconds of unscaled time.
//
// A popup whose object is inactive cannot animate: its Hide completes at once (unless it has
// completed already since its last Show). That covers a popup deactivated by HideAllPopups while
// open, whose close callbacks would otherwise never run, and a queued popup that was never shown.
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "frame/popups/GenericOmrikPopup.h"

namespace OmrikVault {

class AnimatedOmrikPopup : public GenericOmrikPopup {
 public:
  static constexpr const char* cOpenTrigger = "Open";
  static constexpr const char* cCloseTrigger = "Close";

  engine::Handle<engine::Animator> _PopUpAnimator;
  engine::Handle<engine::Animator> _InputBlockerAnimator;
  float _CloseAnimationTimeout = 2.0f;

  // The base show; then "Open" on both animators when both are set.
  void Show() override;
  // Inactive: completes at once (see above). With both animators: "Close" on both, the rest of
  // the hide waits for the end of the closing animation. Otherwise the base hide at once. In
  // every case the title popups that are not open are cleared afterwards.
  void Hide() override;
  // The base hide, for the end of the closing animation.
  void OnFinishCloseAnimation();

  bool IsClosing() const { return mClosing; }

 private:
  bool HasBothAnimators() const { return _PopUpAnimator.Get() && _InputBlockerAnimator.Get(); }
  engine::Routine CloseTimeout(float seconds);

  bool mClosing = false;
  engine::RoutineHandle mTimeout;
};

}  // namespace OmrikVault
