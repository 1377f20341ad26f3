#include "frontend/contexts/ParentCornerContext.h"

#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void ParentCornerContext::OnEnterContext() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get())
    scenes->LoadScene(OmrikSceneManager::cParentsCorner, true, true);
}

void ParentCornerContext::OnExitContext() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get())
    scenes->UnloadAdditiveScene(OmrikSceneManager::cParentsCorner);
}

}  // namespace OmrikVault
