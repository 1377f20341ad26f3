#include "frame/save/UserSaveDataManager.h"

#include "frame/DebugUtils.h"

namespace OmrikVault {

void UserSaveDataManager::Initialize() { DebugUtils::LogMessage(MessageFilter::System, "UserSaveDataManager.Initialize"); }

void UserSaveDataManager::SavePlayerData() {
  ++mSaveCount;
  DebugUtils::LogMessage(MessageFilter::System, "SavePlayerData");
}

void UserSaveDataManager::InitNotifications() {}

void UserSaveDataManager::OnDestroy() {
  SavePlayerData();
  OmrikSingleton<UserSaveDataManager>::OnDestroy();
}

}  // namespace OmrikVault
