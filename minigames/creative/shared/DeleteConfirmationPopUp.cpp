/*
 * Clears and saves the painting on confirmation; the popup hides even when no manager exists.
 */
#include "minigames/creative/shared/DeleteConfirmationPopUp.h"

#include "minigames/creative/painting/PaintingGameManager.h"

namespace OmrikVault {

void DeleteConfirmationPopUp::OnClickOk() {
  if (PaintingGameManager* manager = PaintingGameManager::Get()) manager->ClearAndSave();
  Hide();
}

}  // namespace OmrikVault
