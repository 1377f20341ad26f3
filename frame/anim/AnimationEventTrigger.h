#pragma once
// Lets an animation clip raise scene-bound events: the clip's event "EventTrigger" with an int
// invokes the event at that index of Events. An index outside the list does nothing.
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

namespace OmrikVault {

class AnimationEventTrigger : public engine::Component, public engine::AnimationEventReceiver {
 public:
  AnimationEventTrigger();

  void EventTrigger(int eventIndex);

  std::vector<engine::UIEvent<>> Events;
};

}  // namespace OmrikVault
