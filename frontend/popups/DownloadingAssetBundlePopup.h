#pragma once
// The popup shown while a storybook or activity bundle downloads ("PopupDownloadingAssetBundle");
// a failed download shows its content error code and a sentence for it, the detail going to the log.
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

  // Shows a failed download: the code and the sentence for it on screen, the detail in the log.
  void ShowDownloadFailure(const std::string& code, const std::string& detail);
};

}  // namespace OmrikVault
