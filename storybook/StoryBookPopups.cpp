/*
 * Hands the popup registry the storybook progress popup's class together with its template name,
 * title entry and close entry.
 */
#include "storybook/StoryBookPopups.h"

#include "frame/popups/PopupTemplates.h"
#include "storybook/StoryBookProgressPopup.h"

namespace OmrikVault {

void RegisterStoryBookPopupTemplates() {
  PopupTemplates::RegisterSimplePopup<StoryBookProgressPopup>("PopupStoryBookProgress", "StoryBookProgress_Title",
                                                              "Popup_Close");
}

}  // namespace OmrikVault
