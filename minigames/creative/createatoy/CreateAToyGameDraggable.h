#pragma once
// The create-a-toy game's parts (see PaletteDraggable): a narrow band of 50 pixels while dragging
// in the palette and the usual 200 at the end of a drag; arms never mirror; a placed part hides
// its palette button until it comes back.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "minigames/shared/PaletteDraggable.h"

namespace OmrikVault {

class CreateAToyGameDraggable : public PaletteDraggable {
 public:
  enum class DraggableObjectType { Normal = 0, Arm = 1 };

  static constexpr float HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY = 50;
  static constexpr float HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY_ON_END_DRAG = 200;
  static constexpr float HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA = 1.5f;

  DraggableObjectType StickerType = DraggableObjectType::Normal;
  engine::Handle<engine::GameObject> ScrollBarButton;
  // An arm's turning handle (shown while the arm is selected); none on other parts.
  engine::Handle<engine::GameObject> RotationHandle;

  static void DeselectCurrent() { DeselectIn(sState); }
  static void ClearLists() { ClearListsIn(sState); }
  static const DraggableClassState& State() { return sState; }

 protected:
  const DraggableRules& Rules() const override;
  DraggableClassState& ClassState() const override { return sState; }
  void SetRealmSpecificData() override;
  bool MayMirror() const override { return StickerType != DraggableObjectType::Arm; }
  void EndDragOnCanvas(engine::PointerEventData& eventData) override;
  void OnSnappedBack() override;

 private:
  static DraggableClassState sState;
};

}  // namespace OmrikVault
