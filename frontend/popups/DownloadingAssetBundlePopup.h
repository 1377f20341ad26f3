#pragma once
// The popup shown while a storybook or activity bundle downloads ("PopupDownloadingAssetBundle");
// it shows the content error code of a failed download to the user.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "frame/popups/AnimatedOmrikPopup.h"

namespace OmrikVault {

class DownloadingAssetBundlePopup : public AnimatedOmrikPopup {
 public:
  engine::Handle<engine::Text> _ErrorText;

  // Shows the error code in the popup's error text; an empty code clears it.
  void ShowErrorCode(const std::string& code) {
    if (engine::Text* text = _ErrorText.Get()) text->SetText(code);
  }
};

}  // namespace OmrikVault
