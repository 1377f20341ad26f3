#pragma once
// The design tables of the sticker games, as the content authors set them: which stickers and
// backgrounds each realm has. The pictures are drawn by tools/minigame_art under the same names.
#include "minigames/creative/dottodot/DotToDotGame.h"
#include "minigames/creative/dressingup/DressingUpGameData.h"
#include "minigames/creative/jigsaw/JigsawGameDataHandler.h"
#include "minigames/creative/matchingpairs/MatchingPairsDataHandler.h"
#include "minigames/creative/wordsearch/WordSearchDataHandler.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
#include "minigames/creative/painting/PaintingGameDataHandler.h"
#include "minigames/creative/stickers/StickersGameData.h"

namespace minigame_tables {

OmrikVault::StickersGameTable StickerBackgrounds();
OmrikVault::StickersGameTable Stickers();
OmrikVault::DressingUpBackgroundTable DressingUpBackgrounds();
OmrikVault::DressingUpStickerTable DressingUpStickers();
OmrikVault::DressingUpSnapPointTable DressingUpSnapPoints();
// The dressing-up sticker table as the picture folders hold it: for every realm and set, every
// picture under DressingUpGame/Stickers/<realm>/<set>/ in name order (realms and sets without
// pictures are left out).
OmrikVault::DressingUpStickerTable DressingUpStickersFromPictures();
// A fitting-point table of one entry, "Temp" at (0, 0, 0), for trying the game out.
OmrikVault::DressingUpSnapPointTable DressingUpTestSnapPoints();
// The painting palettes: per realm ten colours around the realm's own hue, with black and white.
OmrikVault::PaintingGameRealmColorTable PaintingRealmColors();
// The painting gallery's pictures per realm, in gallery order (drawn by tools/painting_art under
// the same names; a painting file is named after its picture, so no name is in two realms).
OmrikVault::PaintingGameDataTable PaintingPictures();
// The jigsaw galleries: per realm the pictures tools/jigsaw_art draws under JigsawGameImages/<realm>/.
OmrikVault::JigsawGameTable JigsawPictures();
// The matching-pairs cards: per realm the twelve pictures tools/matching_pairs_art draws.
OmrikVault::MatchingPairsTable MatchingPairsPictures();
// The word searches: per realm and difficulty a word list and three grids of 6 rows and 6, 8
// or 10 columns, each hiding every word of the list (across, down or diagonally, either way).
OmrikVault::WordSearchTable WordSearchGrids();
// The dot-to-dot galleries: per realm the three pictures tools/dot_to_dot_art draws.
OmrikVault::DotToDotTable DotToDotPictures();
// Whether the grid (6 rows of `columns` letters) holds the word along a line, either way.
bool GridHoldsWord(const std::string& letters, int columns, const std::string& word);

}  // namespace minigame_tables
