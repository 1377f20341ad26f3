/*
 * Forwards the closing clip's end event to the animated popup that owns the body; with no such
 * popup the event is ignored.
 */
#include "frame/popups/PopUpAnimationEventListener.h"

#include "engine/core/GameObject.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

PopUpAnimationEventListener::PopUpAnimationEventListener() {
  AddAnimationEvent(cClosingAnimationFinish, [this] { OnClosingAnimationFinish(); });
}

void PopUpAnimationEventListener::OnClosingAnimationFinish() {
  if (auto* popup = gameObject().GetComponentInParent<AnimatedOmrikPopup>(true)) popup->OnFinishCloseAnimation();
}

}  // namespace OmrikVault
