#include "frame/popups/OmrikPopUpHandler.h"

namespace OmrikVault {

void OmrikPopUpHandler::HideAllPopups() {}

}  // namespace OmrikVault
