/*
 * Runs a popup's opening and closing through animator triggers and delays the base hide until the
 * closing animation ends. Hide starts a timeout beside the animation, and whichever finishes first
 * completes the hide. mClosing marks that wait and lets the other path stand down.
 */
#include "frame/popups/AnimatedOmrikPopup.h"

#include "engine/core/GameObject.h"
#include "base/DebugUtils.h"
#include "frame/popups/OmrikPopUpHandler.h"

namespace OmrikVault {

void AnimatedOmrikPopup::Show() {
  GenericOmrikPopup::Show();
  // Without this, the timeout of an interrupted close would stay pending after the popup has been
  // shown again.
  if (mClosing) StopRoutine(mTimeout);
  mClosing = false;
  if (HasBothAnimators()) {
    _PopUpAnimator->SetTrigger(cOpenTrigger);
    _InputBlockerAnimator->SetTrigger(cOpenTrigger);
  }
}

void AnimatedOmrikPopup::Hide() {
  if (!gameObject().activeInHierarchy()) {
    if (HideCompleted()) return;
    mClosing = false;
    GenericOmrikPopup::Hide();
    return;
  }
  if (HasBothAnimators()) {
    _PopUpAnimator->SetTrigger(cCloseTrigger);
    _InputBlockerAnimator->SetTrigger(cCloseTrigger);
    // A repeated Hide sets the triggers again but keeps the first timeout running.
    if (!mClosing) {
      mClosing = true;
      mTimeout = StartRoutine(CloseTimeout(_CloseAnimationTimeout), "CloseTimeout");
    }
  } else {
    GenericOmrikPopup::Hide();
  }
  if (OmrikPopUpHandler* handler = OmrikPopUpHandler::Get()) handler->ClearLoadedPopUps();
}

void AnimatedOmrikPopup::OnFinishCloseAnimation() {
  if (mClosing) StopRoutine(mTimeout);
  mClosing = false;
  GenericOmrikPopup::Hide();
}

engine::Routine AnimatedOmrikPopup::CloseTimeout(float seconds) {
  co_await engine::RealSeconds(seconds);
  if (!mClosing) co_return;
  DebugUtils::LogWarning("{0}: the closing animation did not report its end; closing without it", gameObject().name());
  mClosing = false;
  GenericOmrikPopup::Hide();
}

}  // namespace OmrikVault
