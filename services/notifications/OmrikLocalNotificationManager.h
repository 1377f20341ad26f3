#pragma once
// Local notifications: one channel, pending notifications read back at start.
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class OmrikLocalNotificationManager : public OmrikSingleton<OmrikLocalNotificationManager> {
 public:
  void Initialize();
  bool IsInitialized() const { return mInitialized; }
  // Cancels what is pending and schedules it again, with texts in the current language.
  void CancelAllCurrentNotificationsAndReschedule();

 private:
  bool mInitialized = false;
};

}  // namespace OmrikVault
