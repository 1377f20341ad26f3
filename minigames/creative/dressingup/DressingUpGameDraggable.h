#pragma once
// The dressing-up game's palette item (see PaletteDraggable): bands of 100 pixels / 0.75 world
// units, no two-touch guard, no drawing order; its canvas size follows its picture's height;
// dropped near its fitting point it jumps onto it, and in the Maxovars realm a layer holds one
// item (the others go back to the palette).
#include "engine/math/Vector3.h"
#include "minigames/shared/PaletteDraggable.h"

namespace OmrikVault {

class AlphaButton;

class DressingUpGameDraggable : public PaletteDraggable {
 public:
  static constexpr float HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_OVERLAY = 100;
  static constexpr float HORIZONTAL_SNAP_THRESHOLD_FOR_SCREEN_SPACE_CAMERA = 0.75f;
  // Largest horizontal distance, in layer units, from the fitting point that snaps onto it.
  static constexpr float kSnapDistanceOverlay = 100;
  static constexpr float kSnapDistanceCamera = 45;

  float ReferenceScale = 128;
  engine::Vector3 SnapPoint;

  void Awake() override;

  static void DeselectCurrent() { DeselectIn(sState); }
  // No selection and a new, empty canvas list (a sticker set is being built).
  static void ResetAll() {
    sState.lastDraggable.Reset();
    sState.onCanvas.clear();
  }
  static const DraggableClassState& State() { return sState; }

 protected:
  const DraggableRules& Rules() const override;
  DraggableClassState& ClassState() const override { return sState; }
  void SetRealmSpecificData() override;
  engine::Vector3 CanvasScale() const override;
  bool MayMirror() const override { return true; }
  void Mirror() override;
  bool RescalesRemoveButton() const override { return false; }
  bool ResetsFlipOnSnapBack() const override { return false; }
  void OnDragInPalette() override;
  void OnSnappedBack() override;
  void EndDragOnCanvas(engine::PointerEventData& eventData) override;

 private:
  static DraggableClassState sState;
  engine::Handle<AlphaButton> mAlphaButton;
};

}  // namespace OmrikVault
