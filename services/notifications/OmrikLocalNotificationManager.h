#pragma once
// Local notifications: one channel, pending notifications read back at start.
#include "base/OmrikSingleton.h"

namespace OmrikVault {

class OmrikLocalNotificationManager : public OmrikSingleton<OmrikLocalNotificationManager> {
 public:
  void Initialize();
  bool IsInitialized() const { return mInitialized; }

 private:
  bool mInitialized = false;
};

}  // namespace OmrikVault
