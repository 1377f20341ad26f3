#pragma once
// The storybook reader's popup templates, registered by the app with the frame's.
namespace OmrikVault {

// "PopUps/PopupStoryBookProgress".
void RegisterStoryBookPopupTemplates();

}  // namespace OmrikVault
