#pragma once
// Starts the global services in a fixed order when the global-managers scene wakes. The task does
// not hold up the scene: it waits only for the remote-configuration fetch, mid-way.
#include "engine/core/Component.h"

namespace OmrikVault {

class OmrikAnalyticsRemoteConfigManager;
class UserSaveDataManager;
class LocalizationManager;
class OmrikLocalNotificationManager;

class GlobalManagersInitializer : public engine::Component {
 public:
  OmrikAnalyticsRemoteConfigManager* _RemoteConfigManager = nullptr;
  UserSaveDataManager* _SaveDataManager = nullptr;
  LocalizationManager* _LocManager = nullptr;
  OmrikLocalNotificationManager* _NotificationManager = nullptr;

  void Awake() override;
  bool Finished() const { return mFinished; }

 private:
  engine::Routine InitializeAll();
  bool mFinished = false;
};

}  // namespace OmrikVault
