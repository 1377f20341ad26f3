/*
 * Adapts the shared palette dragging to toy parts: snap distances, one sticker's size and the
 * palette button's visibility. The class state is static, so deselecting or clearing acts on all
 * parts together.
 */
#include "minigames/creative/createatoy/CreateAToyGameDraggable.h"

namespace OmrikVault {

DraggableClassState CreateAToyGameDraggable::sState;

const DraggableRules& CreateAToyGameDraggable::Rules() const {
  static const DraggableRules rules{HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY_ON_END_DRAG,
                                    HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA};
  return rules;
}

void CreateAToyGameDraggable::SetRealmSpecificData() {
  if (mStickerName.find("Umbrella") != std::string::npos) mLocalScaleOnCanvas = engine::Vector3(4, 4, 1);
}

void CreateAToyGameDraggable::EndDragOnCanvas(engine::PointerEventData& eventData) {
  // The base call comes first because the test below must see where the drag left the part; one
  // still in the bar keeps its button.
  PaletteDraggable::EndDragOnCanvas(eventData);
  if (!mIsInScrollBar)
    if (engine::GameObject* button = ScrollBarButton.Get()) button->SetActive(false);
}

void CreateAToyGameDraggable::OnSnappedBack() {
  if (engine::GameObject* button = ScrollBarButton.Get()) button->SetActive(true);
}

}  // namespace OmrikVault
