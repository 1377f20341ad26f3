/*
 * Ties each named popup to the template it is loaded from, and to the class callers receive it as.
 * The registry's header only forward-declares these classes, so their full definitions are
 * included here.
 */
#include "app/ZorbelPopups.h"

#include "frame/popups/ActivityTextPopUp.h"
#include "frame/popups/FullscreenLayoutBlockPopup.h"
#include "frame/popups/GameCompletePopup.h"
#include "frontend/popups/AgeVerification.h"
#include "frontend/popups/DownloadingAssetBundlePopup.h"
#include "frontend/popups/GoToParentsCornerPopUp.h"
#include "frontend/popups/OnBoardingTextPopUp.h"
#include "frontend/popups/PhotoPermissionsPopUp.h"
#include "frontend/popups/TimeOutPopUp.h"
#include "minigames/creative/shared/DeleteConfirmationPopUp.h"
#include "storybook/StoryBookProgressPopup.h"

namespace OmrikVault {

ActivityTextPopUp* ZorbelSpecificPopups::ActivityTextPopUp() {
  // Inside this class the bare name means the method, which hides the popup class, so the template
  // argument is spelled from the global namespace.
  return LoadPopUpAs<::OmrikVault::ActivityTextPopUp>("PopupActivityText");
}
// This popup is handed out as the generic type, so it needs no class of its own.
GenericOmrikPopup* ZorbelSpecificPopups::ParentsCornerInformationPopup() { return LoadPopUp("PopupGameBenefits"); }
GameCompletePopup* ZorbelSpecificPopups::GameCompletePopup() {
  return LoadPopUpAs<::OmrikVault::GameCompletePopup>("PopupCompleteGame");
}
AgeVerification* ZorbelSpecificPopups::AgeVerification() {
  // Template names are plain strings that the compiler cannot check, and they follow no single
  // pattern: this one has no "Popup" prefix.
  return LoadPopUpAs<::OmrikVault::AgeVerification>("AgeVerification");
}
TimeOutPopUp* ZorbelSpecificPopups::TimeOutPopUp() { return LoadPopUpAs<::OmrikVault::TimeOutPopUp>("PopupTimeOut"); }
PhotoPermissionsPopUp* ZorbelSpecificPopups::PhotoPermissionsPopUp() {
  return LoadPopUpAs<::OmrikVault::PhotoPermissionsPopUp>("PopupPhotoPermissions");
}
GoToParentsCornerPopUp* ZorbelSpecificPopups::GoToParentsCornerPopUp() {
  return LoadPopUpAs<::OmrikVault::GoToParentsCornerPopUp>("PopupGoToParentsCorner");
}
OnBoardingTextPopUp* ZorbelSpecificPopups::OnBoardingTextPopUp() {
  return LoadPopUpAs<::OmrikVault::OnBoardingTextPopUp>("PopupOnBoardingText");
}
DeleteConfirmationPopUp* ZorbelSpecificPopups::DeleteConfirmation() {
  // The method's name differs from the class's, so nothing is hidden and the short name works.
  return LoadPopUpAs<DeleteConfirmationPopUp>("PopupDeleteConfirmation");
}
StoryBookProgressPopup* ZorbelSpecificPopups::StoryBookProgressPopup() {
  return LoadPopUpAs<::OmrikVault::StoryBookProgressPopup>("PopupStoryBookProgress");
}
FullscreenLayoutBlockPopup* ZorbelSpecificPopups::FullscreenLayoutBlockPopup() {
  return LoadPopUpAs<::OmrikVault::FullscreenLayoutBlockPopup>("FullscreenLayoutBlockPopup");
}
DownloadingAssetBundlePopup* ZorbelSpecificPopups::DownloadingAssetBundlePopup() {
  return LoadPopUpAs<::OmrikVault::DownloadingAssetBundlePopup>("PopupDownloadingAssetBundle");
}

}  // namespace OmrikVault
