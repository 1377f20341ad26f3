#pragma once

namespace OmrikVault {

// The scene "MatchingPairsGame" and its templates: the card and the grid's placeholder.
void RegisterMatchingPairsGameScene();

}  // namespace OmrikVault
