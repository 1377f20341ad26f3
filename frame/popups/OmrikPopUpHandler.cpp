/*
 * Switches off the title popups found under the handler and passes cleanup on to the title
 * registry, doing nothing when no registry was found.
 */
#include "frame/popups/OmrikPopUpHandler.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace OmrikVault {

void OmrikPopUpHandler::Awake() {
  OmrikSingleton<OmrikPopUpHandler>::Awake();
  // Needs the base Awake first: HideAllPopups is static and finds the handler through Get().
  HideAllPopups();
  mGameSpecificPopUps = GetComponent<GameSpecificPopUps>();
}

void OmrikPopUpHandler::HideAllPopups() {
  OmrikPopUpHandler* handler = Get();
  if (!handler) return;
  // A copy: a popup's disable step may change the hierarchy.
  const std::vector<engine::Transform*> children = handler->transform().children();
  for (engine::Transform* child : children) child->gameObject().SetActive(false);
}

void OmrikPopUpHandler::ClearLoadedPopUps() {
  if (GameSpecificPopUps* registry = mGameSpecificPopUps.Get()) registry->ClearLoadedPopUps();
}

void OmrikPopUpHandler::ReportCastError(const std::string& wanted) {
  engine::Log::Error("OmrikPopUpHandler.GetTitleSpecificPopUps: Specified cast is not valid: the popup registry is not a " +
                     wanted);
}

}  // namespace OmrikVault
