#include "app/MinigameAnswers.h"

#include "engine/io/Preferences.h"
#include "frame/contexts/PhotoPermissionQuestion.h"

namespace zorbel {

void InstallMinigameAnswers() {
  OmrikVault::PhotoPermissionQuestion::Install([] { return engine::Preferences::GetInt("PhotoPermissions", 0) == 1; });
}

}  // namespace zorbel
