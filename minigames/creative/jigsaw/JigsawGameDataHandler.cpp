/*
 * Loads the jigsaw picture table from its fixed resource path through the shared table loader.
 */
#include "minigames/creative/jigsaw/JigsawGameDataHandler.h"

#include "minigames/shared/MinigameTables.h"

namespace OmrikVault {

std::optional<JigsawGameTable> JigsawGameDataHandler::Load() { return LoadMinigameTable<JigsawGameTable>(LoadPath); }

}  // namespace OmrikVault
