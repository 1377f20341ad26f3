/*
 * Adapts the shared palette item to clothes by overriding the hooks that PaletteDraggable offers.
 * While an item is dragged out of the palette its AlphaButton is on, and once back it is off. A
 * drop on the canvas is settled in a fixed order: return to the palette, clearing of the layer in
 * the Maxovars realm, then the jump onto the fitting point. Selection and the list of placed items
 * are static, shared by all items.
 */
#include "minigames/creative/dressingup/DressingUpGameDraggable.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "base/DebugUtils.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/ui/AlphaButton.h"

namespace OmrikVault {

// Static so that DeselectCurrent and ResetAll can work without an item at hand. It outlives the
// items, hence the reset before a new set is built.
DraggableClassState DressingUpGameDraggable::sState;

const DraggableRules& DressingUpGameDraggable::Rules() const {
  static const DraggableRules rules{HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA,
                                    /*twoTouchGuard=*/false,
                                    /*tracksMoving=*/false,
                                    /*clearsAtFirstWake=*/false,
                                    /*offScreenTest=*/false,
                                    /*drawOrder=*/false};
  return rules;
}

void DressingUpGameDraggable::Awake() {
  PaletteDraggable::Awake();
  // The AlphaButton is optional, so each use checks the handle.
  mAlphaButton = gameObject().GetComponent<AlphaButton>();
  if (AlphaButton* alpha = mAlphaButton.Get()) alpha->SetEnabled(false);
}

// Other realms keep the default scale and a reference height of 128. The order of the two name
// tests is free, since "MRS_Logo" does not contain "MR_Logo".
void DressingUpGameDraggable::SetRealmSpecificData() {
  if (RealmLookup::CurrentRealm() != RealmID::Maxovars) return;
  mLocalScaleOnCanvas = engine::Vector3(0.86f, 0.86f, 0.86f);
  ReferenceScale = 85.7f;
  if (mStickerName.find("MR_Logo") != std::string::npos)
    ReferenceScale = 512;
  else if (mStickerName.find("MRS_Logo") != std::string::npos)
    ReferenceScale = 1024;
}

// Scales by texture height over ReferenceScale: with the default 128, a texture 256 pixels high
// doubles the base scale. Without a texture, or with a reference of zero or less, the base scale
// is returned, which also avoids a division by zero.
engine::Vector3 DressingUpGameDraggable::CanvasScale() const {
  float height = 0;
  if (const auto* image = gameObject().GetComponentInChildren<engine::Image>(true))
    if (const engine::SpritePtr& sprite = image->sprite(); sprite && sprite->texture())
      height = static_cast<float>(sprite->texture()->height());
  if (height <= 0 || ReferenceScale <= 0) return mLocalScaleOnCanvas;
  return mLocalScaleOnCanvas * (height / ReferenceScale);
}

void DressingUpGameDraggable::Mirror() { mFlipOrientation.FlipHorizontally(transform()); }

void DressingUpGameDraggable::OnDragInPalette() {
  if (AlphaButton* alpha = mAlphaButton.Get()) {
    DebugUtils::LogMessage(MessageFilter::Game, "alphaHitTestMinimumThreshold {0}", alpha->AlphaThreshold);
    alpha->SetEnabled(true);
  }
}

void DressingUpGameDraggable::OnSnappedBack() {
  if (AlphaButton* alpha = mAlphaButton.Get()) alpha->SetEnabled(false);
}

void DressingUpGameDraggable::EndDragOnCanvas(engine::PointerEventData& eventData) {
  // Comes first so that an item on its way back to the palette does not push others off the layer.
  if (IsCloseToScrollBar(eventData, true)) {
    SnapBackToScrollBar();
    return;
  }
  if (RealmLookup::CurrentRealm() == RealmID::Maxovars) {
    engine::GameObject* layer = ParentWhileActive.Get();
    // A copy: sending an item back takes it off the list being walked.
    const std::vector<engine::Handle<engine::GameObject>> placed = sState.onCanvas;
    for (const auto& handle : placed) {
      engine::GameObject* other = handle.Get();
      // Passes over items that are gone, the dropped item itself and items on other layers.
      if (!other || other == &gameObject() || !layer || other->transform().parent() != &layer->transform()) continue;
      if (auto* item = other->GetComponent<DressingUpGameDraggable>()) {
        DebugUtils::LogMessage(MessageFilter::Game, "{0} goes back to the palette: a layer holds one item here",
                               item->StickerName());
        item->SnapBackToScrollBar();
      }
    }
  }
  // An item that lies in the palette must not be moved to a canvas position.
  if (mIsInScrollBar) return;
  const bool camera = mCanvas && mCanvas->rootCanvas().renderMode() == engine::RenderMode::ScreenSpaceCamera;
  const float reach = camera ? kSnapDistanceCamera : kSnapDistanceOverlay;
  // Only x is compared, but the whole position is set. With a reach of 45 and a fitting point at x
  // = 10, a drop at x = 50 is 40 away and jumps, whatever its height.
  if (std::fabs(transform().localPosition().x - SnapPoint.x) <= reach) transform().SetLocalPosition(SnapPoint);
}

}  // namespace OmrikVault
