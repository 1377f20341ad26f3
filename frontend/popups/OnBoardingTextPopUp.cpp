/*
 * Looks up the label's text and puts it into the popup's line, or does nothing when no text is
 * attached.
 */
#include "frontend/popups/OnBoardingTextPopUp.h"

#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

void OnBoardingTextPopUp::SetUpText(std::string_view label) {
  if (engine::Text* text = _Text.Get()) text->SetText(LocalizationManager::RequestTextOrNull(label));
}

}  // namespace OmrikVault
