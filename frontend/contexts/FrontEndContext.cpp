/*
 * Loads the front-end scene additively on entry and unloads the same scene on exit; without a
 * scene manager both steps do nothing.
 */
#include "frontend/contexts/FrontEndContext.h"

#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void FrontEndContext::OnEnterContext() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get())
    scenes->LoadSceneAdditivelyAsync(OmrikSceneManager::FrontEndScene(), false);
}

void FrontEndContext::OnExitContext() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->UnloadAdditiveScene(OmrikSceneManager::FrontEndScene());
}

}  // namespace OmrikVault
