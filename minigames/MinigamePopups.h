#pragma once
// The minigames' popup templates, registered by the app with the frame's.
namespace OmrikVault {

// "PopUps/PopupDeleteConfirmation".
void RegisterMinigamePopupTemplates();

}  // namespace OmrikVault
