/*
 * Answers the hooks of CyclingBackground from the stickers game: the picture paths are the active
 * set's folder followed by each name, built anew on each call.
 */
#include "minigames/creative/stickers/StickerBackground.h"

#include "engine/core/Random.h"
#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/creative/stickers/StickersMiniGameManager.h"
#include "minigames/shared/TwoTouches.h"

namespace OmrikVault {

// Without a manager the list is empty, so a caller has to cope with a count of zero.
std::vector<std::string> StickerBackground::Pictures() const {
  std::vector<std::string> paths;
  if (StickersMiniGameManager* manager = StickersMiniGameManager::Get()) {
    const StickerMiniGameStickerSet& set = manager->ActiveStickerSetInfo();
    for (const std::string& name : set.BackgroundImages) paths.push_back(set.BackgroundsResoucesFolderPath + name);
  }
  return paths;
}

int StickerBackground::StartIndex(int count) const { return engine::Random::Shared().Range(0, count); }
bool StickerBackground::ChangeRefused() const { return ExactlyTwoTouches(); }
void StickerBackground::Deselect() { StickersGameDraggable::DeselectCurrent(); }

}  // namespace OmrikVault
