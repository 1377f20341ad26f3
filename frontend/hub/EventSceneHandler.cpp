/*
 * Asks the context manager for the main menu; without a manager the click has no effect.
 */
#include "frontend/hub/EventSceneHandler.h"

#include "frame/contexts/GameContextManager.h"

namespace OmrikVault {

void EventSceneHandler::OnClickBack() {
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::MainMenu, true);
}

}  // namespace OmrikVault
