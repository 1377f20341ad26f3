#pragma once
// The stickers game's palette item (see PaletteDraggable): bands of 200 pixels / 1.5 world
// units, the two-touch guard, a canvas scale from the custom scale table, and a pinch-scale
// companion on the same object that follows the item in and out of the palette.
#include "minigames/shared/PaletteDraggable.h"

namespace OmrikVault {

class StickersGamePinchScale;

class StickersGameDraggable : public PaletteDraggable {
 public:
  static constexpr float HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY = 200;
  static constexpr float HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA = 1.5f;

  void Awake() override;

  static void DeselectCurrent() { DeselectIn(sState); }
  static void EnforceVerticalDrawOrderOnCanvas() { EnforceVerticalDrawOrderIn(sState); }
  static void ClearLists() { ClearListsIn(sState); }
  static const DraggableClassState& State() { return sState; }
  // Ids containing these never mirror.
  static bool NeverMirrors(std::string_view stickerId);

 protected:
  const DraggableRules& Rules() const override;
  DraggableClassState& ClassState() const override { return sState; }
  void SetRealmSpecificData() override;
  void OnPulledAway() override;
  void OnSnappedBack() override;

 private:
  static DraggableClassState sState;
  engine::Handle<StickersGamePinchScale> mPinchScale;
};

}  // namespace OmrikVault
