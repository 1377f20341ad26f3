/*
 * Loads the two picture tables and cuts them down to one realm's set. The set's folder paths end
 * in a slash, so a picture's name can be appended directly.
 */
#include "minigames/creative/stickers/StickersGameData.h"

#include "base/DebugUtils.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameTables.h"

namespace OmrikVault {

std::optional<StickersGameTable> StickersGameDataHandler::LoadBackgroundData() {
  return LoadMinigameTable<StickersGameTable>(BackgroundLoadPath);
}

std::optional<StickersGameTable> StickersGameDataHandler::LoadStickerData() {
  return LoadMinigameTable<StickersGameTable>(StickerLoadPath);
}

StickerMiniGameStickerSet StickerMiniGameStickerSet::For(RealmID realm,
                                                         const std::optional<StickersGameTable>& backgrounds,
                                                         const std::optional<StickersGameTable>& stickers) {
  StickerMiniGameStickerSet set;
  const std::string realmName = RealmName(realm);
  set.StickersResoucesFolderPath = std::string(StickersGameDataHandler::StickersPath) + realmName + "/";
  set.BackgroundsResoucesFolderPath = std::string(StickersGameDataHandler::BackgroundsPath) + realmName + "/";
  // When RealmEntry yields nothing the collection stays empty, but the folder paths are set all
  // the same.
  if (auto list = RealmEntry(stickers, realm, StickersGameDataHandler::StickerLoadPath)) {
    set.StickerCollection.Reserve(list->size());
    // TryAdd refuses a repeated id, so the first listing keeps its place.
    for (const ActivityPicture& picture : *list)
      if (!set.StickerCollection.TryAdd(picture.Path, 1))
        DebugUtils::LogError("The sticker {0} is listed twice for {1}; it is shown once", picture.Path, realmName);
  }
  // Backgrounds have no check for repeats: one listed twice appears twice in the list.
  if (auto list = RealmEntry(backgrounds, realm, StickersGameDataHandler::BackgroundLoadPath))
    for (const ActivityPicture& picture : *list) set.BackgroundImages.push_back(picture.Path);
  return set;
}

}  // namespace OmrikVault
