/*
 * Adapts the shared palette item to stickers: the id picks the canvas scale and whether the
 * sticker may mirror, and the hooks for leaving and re-entering the palette switch the pinch
 * companion. The class state is static, so the stickers share it.
 */
#include "minigames/creative/stickers/StickersGameDraggable.h"

#include "minigames/creative/stickers/StickerGameCustomStickerScales.h"
#include "minigames/creative/stickers/StickersGameScaling.h"

namespace OmrikVault {

DraggableClassState StickersGameDraggable::sState;

const DraggableRules& StickersGameDraggable::Rules() const {
  static const DraggableRules rules{HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA};
  return rules;
}

void StickersGameDraggable::Awake() {
  PaletteDraggable::Awake();
  mPinchScale = gameObject().GetComponent<StickersGamePinchScale>();
}

bool StickersGameDraggable::NeverMirrors(std::string_view id) {
  return id.find("Orvessa") != std::string_view::npos || id.find("Z_") != std::string_view::npos ||
         id.find("sabrae_") != std::string_view::npos;
}

void StickersGameDraggable::SetRealmSpecificData() {
  // Without a match mLocalScaleOnCanvas keeps the value it had.
  if (const auto* match = StickerGameCustomStickerScales::LastMatch(mStickerName))
    mLocalScaleOnCanvas = engine::Vector3(match->second, match->second, 1);
  mDoNotFlip = NeverMirrors(mStickerName);
}

void StickersGameDraggable::OnPulledAway() {
  if (StickersGamePinchScale* pinch = mPinchScale.Get()) {
    // The remove button is placed for the current scale before pinching is allowed; a sticker
    // without the companion skips both.
    pinch->SnapButtons();
    pinch->IsInScrollBar = false;
  }
}

void StickersGameDraggable::OnSnappedBack() {
  if (StickersGamePinchScale* pinch = mPinchScale.Get()) pinch->IsInScrollBar = true;
}

}  // namespace OmrikVault
