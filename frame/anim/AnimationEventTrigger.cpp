/*
 * Forwards a clip event's number to the list of events.
 */
#include "frame/anim/AnimationEventTrigger.h"

namespace OmrikVault {

AnimationEventTrigger::AnimationEventTrigger() {
  AddAnimationEventInt("EventTrigger", [this](int index) { EventTrigger(index); });
}

void AnimationEventTrigger::EventTrigger(int eventIndex) {
  // With three events, 0 to 2 pass. The sign is tested before the cast to unsigned.
  if (eventIndex < 0 || static_cast<std::size_t>(eventIndex) >= Events.size()) return;
  Events[static_cast<std::size_t>(eventIndex)].Invoke();
}

}  // namespace OmrikVault
