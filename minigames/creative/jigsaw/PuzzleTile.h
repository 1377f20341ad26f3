#pragma once
// One piece of a jigsaw: dragged by its picture (the pivot under the finger), snapped onto its
// own slot when released closer than `Distance`, then pulsed once and handed back to the
// controller as placed. The piece's object holds a drop shadow ("Shadow") under its picture
// ("Picture", the image that shows the puzzle picture through the piece's outline).
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace OmrikVault {

class PuzzlePiece : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  static constexpr std::string_view cSparksPath = "Particles/SparkParticles";
  static constexpr float kPulseHalfTime = 0.25f;
  static constexpr float kPulseScale = 1.05f;
  static constexpr float kSparksLifetime = 1.0f;

  engine::Handle<engine::GameObject> SlotLocation;
  float Distance = 90;
  int SiblingIndex = 0;
  engine::Handle<engine::Image> PieceImage;
  engine::Handle<engine::Image> Shadow;

  void Start() override;

  bool Deactivated() const { return mDeactivated; }
  // Placed pieces take no pointer events.
  void SetDeactivated(bool value);

  // Shows the drop shadow.
  void InitialisePiece() { ShowShadow(true); }
  void ShowShadow(bool shown);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // Onto the slot, a sound and sparks, then the pulse.
  void OnPieceCorrectlyPlaced();
  // The sparks' scale for a snap with `loose` pieces still in the puzzle (this one included) on
  // a screen `screenHeight` pixels high.
  static float SparkScale(int loose, float screenHeight);

 private:
  engine::Routine Pulse();
  void PostPulseAnim();

  engine::Handle<engine::RectTransform> mRectTransform;
  bool mDeactivated = false;
};

}  // namespace OmrikVault
