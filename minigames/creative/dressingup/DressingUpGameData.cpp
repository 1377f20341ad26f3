/*
 * Reads the dressing-up game's three tables through one shared loader, each from its own path, and
 * returns them as optionals, so callers must handle a table that is absent.
 */
#include "minigames/creative/dressingup/DressingUpGameData.h"

#include "minigames/shared/MinigameTables.h"

namespace OmrikVault {

std::optional<DressingUpBackgroundTable> DressingUpGameDataHandler::LoadBackgroundData() {
  return LoadMinigameTable<DressingUpBackgroundTable>(BackgroundLoadPath);
}

std::optional<DressingUpStickerTable> DressingUpGameDataHandler::LoadStickerData() {
  return LoadMinigameTable<DressingUpStickerTable>(StickerLoadPath);
}

std::optional<DressingUpSnapPointTable> DressingUpSnapPointHandler::Load() {
  return LoadMinigameTable<DressingUpSnapPointTable>(LoadPath);
}

}  // namespace OmrikVault
