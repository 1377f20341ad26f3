#include "realms/activities/ActivityManager.h"

namespace OmrikVault {

void ActivityManager::SetReturnPoint(const engine::Vector3& position) {
  ReturnPoint = position;
  ReturnPlayerToSavedPosition = true;
}

}  // namespace OmrikVault
