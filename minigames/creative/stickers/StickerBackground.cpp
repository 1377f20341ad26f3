#include "minigames/creative/stickers/StickerBackground.h"

#include "engine/core/Random.h"
#include "base/DebugUtils.h"
#include "minigames/creative/stickers/StickersGameDraggable.h"
#include "minigames/creative/stickers/StickersMiniGameManager.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/TwoTouches.h"

namespace OmrikVault {

void StickerBackground::Initialise() {
  StickersMiniGameManager* manager = StickersMiniGameManager::Get();
  mImageCount = manager ? static_cast<int>(manager->ActiveStickerSetInfo().BackgroundImages.size()) : 0;
  if (mImageCount == 0) {
    DebugUtils::LogError("ActiveStickerSetInfo.BackgroudImages.Count == 0");
    mImageIndex = 0;
    return;
  }
  mImageIndex = engine::Random::Shared().Range(0, mImageCount);
  Show();
}

void StickerBackground::Show() {
  StickersMiniGameManager* manager = StickersMiniGameManager::Get();
  engine::RawImage* target = Target.Get();
  if (!manager || !target || mImageCount == 0) return;
  const StickerMiniGameStickerSet& set = manager->ActiveStickerSetInfo();
  if (mImageIndex < 0 || mImageIndex >= static_cast<int>(set.BackgroundImages.size())) return;
  target->SetTexture(MinigameResources::LoadTexture(set.BackgroundsResoucesFolderPath +
                                                    set.BackgroundImages[static_cast<std::size_t>(mImageIndex)]));
}

void StickerBackground::OnChangeBackground() {
  // With no background the count is zero: nothing to cycle (and no division by it).
  if (ExactlyTwoTouches() || mImageCount == 0) return;
  mImageIndex = (mImageIndex + 1) % mImageCount;
  Show();
}

void StickerBackground::OnTapBackground() { StickersGameDraggable::DeselectCurrent(); }

}  // namespace OmrikVault
