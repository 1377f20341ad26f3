#pragma once
// The design tables of the sticker games, as the content authors set them: which stickers and
// backgrounds each realm has. The pictures are drawn by tools/minigame_art under the same names.
#include "minigames/creative/stickers/StickersGameData.h"

namespace minigame_tables {

OmrikVault::StickersGameTable StickerBackgrounds();
OmrikVault::StickersGameTable Stickers();

}  // namespace minigame_tables
