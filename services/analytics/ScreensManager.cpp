/*
 * Forwards a screen view to the analytics manager, with the screen class turned into its member
 * name; without that manager nothing is sent.
 */
#include "services/analytics/ScreensManager.h"

#include "services/analytics/OmrikAnalaticsManager.h"

namespace OmrikVault {

void ScreensManager::SetScreen(std::string_view screenName, ScreenClass screenClass) {
  if (OmrikAnalaticsManager* analytics = OmrikAnalaticsManager::Get())
    analytics->SetScreenName(screenName, engine::EnumName(screenClass));
}

}  // namespace OmrikVault
