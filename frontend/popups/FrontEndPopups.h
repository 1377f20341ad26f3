#pragma once
// The front end's popup templates, registered by the app with the frame's.
namespace OmrikVault {

// "PopUps/AgeVerification", "PopUps/PopupTimeOut", "PopUps/PopupPhotoPermissions",
// "PopUps/PopupGoToParentsCorner", "PopUps/PopupOnBoardingText", "PopUps/PopupDownloadingAssetBundle".
void RegisterFrontEndPopupTemplates();

}  // namespace OmrikVault
