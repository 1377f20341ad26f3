/*
 * Records the promotion popup as shown when it starts, and turns a tap on its button into a
 * parental gate whose callback opens the store page and hides the popup.
 */
#include "frontend/mainmenu/CrossPromotionalController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/platform/UrlOpener.h"
#include "frame/popups/PopupBasicPrefab.h"
#include "frame/save/UserSaveDataManager.h"
#include "frontend/popups/ParentalGate.h"

namespace OmrikVault {

void CrossPromotionalController::Start() {
  if (UserSaveDataManager* save = UserSaveDataManager::Get()) save->AddEventPopupShown(cPopupName, true);
}

bool CrossPromotionalController::OpenAppLink() {
  // The gate's callback runs later, when the popup may be gone; the handle then yields null and no
  // link opens.
  engine::Handle<CrossPromotionalController> self(this);
  return OpenParentalGate([self] {
    if (CrossPromotionalController* c = self.Get()) c->OpenLinkAndHide();
  });
}

void CrossPromotionalController::OpenLinkAndHide() {
  const std::string link = _PlayStoreLink.empty() ? engine::Settings::Get(cStoreLinkSetting) : _PlayStoreLink;
  if (!engine::UrlOpener::Open(link)) engine::Log::Warning("The promoted app's store link was not opened");
  // Hiding doesn't depend on the link: a failed opening leaves only the warning.
  if (PopupBasicPrefab* body = gameObject().GetComponent<PopupBasicPrefab>()) body->Hide();
}

}  // namespace OmrikVault
