#pragma once

namespace OmrikVault {

// The scene "JigsawGame" and the jigsaw's templates: its two screens, the gallery tile, the
// puzzles of 4, 6, 8 and 20 pieces (laid out from "JigsawGalleryPrefabs/PuzzleLayouts") and the
// snap sparks.
void RegisterJigsawGameScene();

}  // namespace OmrikVault
