/*
 * Steps a raw image through the picture list a subclass supplies. Initialise has to run first, as
 * it caches the count that OnChangeBackground wraps by.
 */
#include "minigames/shared/CyclingBackground.h"

#include "base/DebugUtils.h"
#include "minigames/shared/MinigameResources.h"

namespace OmrikVault {

void CyclingBackground::Initialise() {
  mImageCount = static_cast<int>(Pictures().size());
  if (mImageCount == 0) {
    DebugUtils::LogError("ActiveStickerSetInfo.BackgroudImages.Count == 0");
    return;
  }
  mImageIndex = StartIndex(mImageCount);
  Show();
}

void CyclingBackground::Show() {
  engine::RawImage* target = Target.Get();
  const std::vector<std::string> pictures = Pictures();
  // The list is fetched anew on each call, so it may be shorter than the cached count.
  if (!target || mImageIndex < 0 || mImageIndex >= static_cast<int>(pictures.size())) return;
  target->SetTexture(MinigameResources::LoadTexture(pictures[static_cast<std::size_t>(mImageIndex)]));
}

void CyclingBackground::OnChangeBackground() {
  if (mImageCount == 0 || ChangeRefused()) return;
  // With 3 pictures, index 2 goes back to 0.
  mImageIndex = (mImageIndex + 1) % mImageCount;
  Show();
  AfterChange();
}

}  // namespace OmrikVault
