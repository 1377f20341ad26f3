#pragma once
// Owner of the player's save record. (Start-up and the context changes call the operations
// below; the record and its file are built out in this folder.)
#include "frame/OmrikSingleton.h"

namespace OmrikVault {

class UserSaveDataManager : public OmrikSingleton<UserSaveDataManager> {
 public:
  // Loads the save, or creates a fresh one.
  void Initialize();
  // Writes the save file now.
  void SavePlayerData();
  // Schedules the one-time and recurring notifications.
  void InitNotifications();
  void OnDestroy() override;

  int saveCount() const { return mSaveCount; }

 private:
  int mSaveCount = 0;
};

}  // namespace OmrikVault
