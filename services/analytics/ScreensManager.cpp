#include "services/analytics/ScreensManager.h"

#include "base/DebugUtils.h"

namespace OmrikVault {

void ScreensManager::SetScreen(std::string_view screenName, ScreenClass screenClass) {
  mReported.push_back({std::string(screenName), std::string(engine::EnumName(screenClass))});
  DebugUtils::LogMessage(MessageFilter::Analytics, "Screen {0} ({1})", screenName, screenClass);
}

}  // namespace OmrikVault
