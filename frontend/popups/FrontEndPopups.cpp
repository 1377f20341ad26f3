#include "frontend/popups/FrontEndPopups.h"

#include "frame/popups/PopupTemplates.h"
#include "frontend/popups/AgeVerification.h"
#include "frontend/popups/DownloadingAssetBundlePopup.h"
#include "frontend/popups/GoToParentsCornerPopUp.h"
#include "frontend/popups/OnBoardingTextPopUp.h"
#include "frontend/popups/PhotoPermissionsPopUp.h"
#include "frontend/popups/TimeOutPopUp.h"

namespace OmrikVault {

void RegisterFrontEndPopupTemplates() {
  using namespace PopupTemplates;
  RegisterSimplePopup<AgeVerification>("AgeVerification", "AgeVerification_Title", "Popup_Close",
                                       [](AgeVerification& p) { p.OnPressExit(); });
  RegisterSimplePopup<TimeOutPopUp>("PopupTimeOut", "TimeOut_Title", "Popup_OK");
  RegisterSimplePopup<PhotoPermissionsPopUp>("PopupPhotoPermissions", "PhotoPermissions_Title", "Popup_OK");
  RegisterSimplePopup<GoToParentsCornerPopUp>("PopupGoToParentsCorner", "GoToParentsCorner_Title", "Popup_OK");
  RegisterSimplePopup<OnBoardingTextPopUp>("PopupOnBoardingText", "OnBoarding_Title", "Popup_OK");
  engine::TemplateCatalog::Register("PopUps/PopupDownloadingAssetBundle", [](engine::GameObject& root) {
    auto* popup = root.AddComponent<DownloadingAssetBundlePopup>();
    engine::RectTransform& body = BuildAnimatedShell(root, *popup, cBodySize);
    Heading(body, "DownloadingAssetBundle_Title");
    popup->_ErrorText = &AddText(body, "ErrorText", "", 32, {0, 0}, {cBodySize.x - 100, 120});
    engine::Handle<DownloadingAssetBundlePopup> self(popup);
    AddButton(body, "CloseButton", "Popup_Close", {0, -cBodySize.y * 0.5f + 90}, [self] {
      if (DownloadingAssetBundlePopup* p = self.Get()) p->Hide();
    }, "Hide");
  });
}

}  // namespace OmrikVault
