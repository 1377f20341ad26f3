#pragma once
// The storybook progress popup ("PopupStoryBookProgress"), reached through the title registry.
// It closes through the animated popup's Hide; the reader fills in its content.
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class StoryBookProgressPopup : public AnimatedOmrikPopup {};

}  // namespace OmrikVault
