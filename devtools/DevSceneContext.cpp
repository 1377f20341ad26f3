/*
 * Loads the dev scene on entering the context and unloads it on leaving; without a scene manager
 * both do nothing.
 */
#include "devtools/DevSceneContext.h"

#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void DevSceneContext::OnEnterContext() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->LoadScene(OmrikSceneManager::cDevScene, true, true);
}

void DevSceneContext::OnExitContext() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->UnloadAdditiveScene(OmrikSceneManager::cDevScene);
}

}  // namespace OmrikVault
