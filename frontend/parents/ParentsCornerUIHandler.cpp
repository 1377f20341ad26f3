/*
 * Collects the sections beneath the corner's object on waking and passes each activation on to
 * them in the order they were found.
 */
#include "frontend/parents/ParentsCornerUIHandler.h"

#include "engine/core/GameObject.h"
#include "frame/contexts/GameContextManager.h"

namespace OmrikVault {

void ParentsCornerUIHandler::Awake() {
  OmrikSingleton<ParentsCornerUIHandler>::Awake();
  InitializeParentCornerSections();
}

void ParentsCornerUIHandler::InitializeParentCornerSections() {
  // Emptied first, so nothing from an earlier gathering stays listed.
  mParentsCornerSections.clear();
  gameObject().GetComponentsInChildren(mParentsCornerSections);
}

void ParentsCornerUIHandler::Active() {
  for (ParentsCornerSectionBase* section : mParentsCornerSections)
    if (section) section->OnActive();
}

void ParentsCornerUIHandler::OnClickBack() {
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::MainMenu, true);
}

}  // namespace OmrikVault
