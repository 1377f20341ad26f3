/*
 * Loads the picture table and joins folder, realm name and picture name into a sprite path; a
 * failed load reaches the caller as an empty optional.
 */
#include "minigames/creative/matchingpairs/MatchingPairsDataHandler.h"

#include "engine/core/EnumNames.h"
#include "minigames/shared/MinigameTables.h"

namespace OmrikVault {

std::optional<MatchingPairsTable> MatchingPairsDataHandler::Load() {
  return LoadMinigameTable<MatchingPairsTable>(LoadPath);
}

std::string MatchingPairsDataHandler::PicturePath(RealmID realm, std::string_view name) {
  return std::string(cPictureFolder) + std::string(engine::EnumName(realm)) + "/" + std::string(name);
}

}  // namespace OmrikVault
