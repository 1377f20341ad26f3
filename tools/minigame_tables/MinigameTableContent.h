#pragma once
// The design tables of the sticker games, as the content authors set them: which stickers and
// backgrounds each realm has. The pictures are drawn by tools/minigame_art under the same names.
#include "minigames/creative/dressingup/DressingUpGameData.h"
#include "minigames/creative/jigsaw/JigsawGameDataHandler.h"
#include "minigames/creative/painting/PaintingGameColorHandler.h"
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
// The jigsaw galleries: per realm the pictures tools/jigsaw_art draws under JigsawGameImages/<realm>/.
OmrikVault::JigsawGameTable JigsawPictures();

}  // namespace minigame_tables
