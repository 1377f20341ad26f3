/*
 * Installs a callback that answers the photo permission question by asking the platform at each
 * call.
 */
#include "app/MinigameAnswers.h"

#include "engine/platform/PhotoPermission.h"
#include "frame/contexts/PhotoPermissionQuestion.h"

namespace zorbel {

void InstallMinigameAnswers() {
  OmrikVault::PhotoPermissionQuestion::Install([] { return engine::PhotoPermission::IsGranted(); });
}

}  // namespace zorbel
