/*
 * Keeps the flag that IsInitialized reports and logs its calls under the System filter; a second
 * Initialize changes no state and only logs again.
 */
#include "services/notifications/OmrikLocalNotificationManager.h"

#include "base/DebugUtils.h"

namespace OmrikVault {

void OmrikLocalNotificationManager::Initialize() {
  mInitialized = true;
  DebugUtils::LogMessage(MessageFilter::System, "OmrikLocalNotificationManager.Initialize");
}

void OmrikLocalNotificationManager::CancelAllCurrentNotificationsAndReschedule() {
  DebugUtils::LogMessage(MessageFilter::System, "OmrikLocalNotificationManager.CancelAllCurrentNotificationsAndReschedule");
}

}  // namespace OmrikVault
