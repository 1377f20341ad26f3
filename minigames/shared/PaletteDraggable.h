#pragma once
// The item of the sticker games: a picture in a vertical scrolling palette (the scroll bar)
// that the child drags out onto the play area (the canvas), moves, mirrors with a tap and sends
// back.
//
// A drag that starts in the palette is shared with the palette's scroll view: while the finger
// stays within a horizontal band of the item's palette slot the drag events go on to every
// ancestor (so the palette scrolls); once it leaves the band the item is pulled out and follows
// the finger. An item dropped back within the band, or off the screen, returns to its slot.
//
// The three games' items are this one design with different numbers and a few hooks (the
// rules below and the virtual steps). Each game's class keeps its own class-wide state
// (selection, the items on the canvas), so the games never share them.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "frame/ui/FlipOrientation.h"

namespace OmrikVault {

// What one game's items do differently.
struct DraggableRules {
  // Largest horizontal distance between the pointer and the palette slot that still counts as
  // the palette: while dragging, and at the end of a drag; screen pixels on an overlay canvas,
  // world units on a camera canvas.
  float bandOverlay = 200;
  float bandCamera = 1.5f;
  float endBandOverlay = 200;
  float endBandCamera = 1.5f;
  // Drags, touches and mirroring are ignored while exactly two fingers are down.
  bool twoTouchGuard = true;
  // Keeps IsMoving from the begin to the end of an accepted drag.
  bool tracksMoving = true;
  // The first item to wake after the game was entered empties the class's canvas list.
  bool clearsAtFirstWake = true;
  // An item dropped this far beyond the screen's half size returns to the palette.
  bool offScreenTest = true;
  // The canvas list is kept in drawing order by height.
  bool drawOrder = true;
};

// One game class's shared state.
struct DraggableClassState {
  engine::Handle<engine::GameObject> lastDraggable;
  std::vector<engine::Handle<engine::GameObject>> onCanvas;
  bool isReset = false;
  // Scratch of the drawing-order sort, kept so that a drag frame allocates nothing.
  std::vector<float> heights;
};

class PaletteDraggable : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerDownHandler,
                         public engine::IPointerClickHandler {
 public:
  // Units beyond half the screen at which a dropped item counts as off the screen.
  static constexpr int kOffScreenMargin = 113;

  // True: the item keeps its own rotation while dragged; false: it takes the canvas's.
  bool DragOnSurfaces = true;
  // The layer the item moves into while on the canvas (set by the game when the entry is built).
  engine::Handle<engine::GameObject> ParentWhileActive;
  // What a mirroring flips (the item's picture).
  engine::Handle<engine::GameObject> FlipTransform;
  // The item's remove button, a child of the item.
  engine::Handle<engine::GameObject> RemoveButton;
  bool IsMoving = false;

  void Awake() override;
  void OnDestroy() override;

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  // The press selects the item (OnTouch); the click mirrors it when it was selected already at
  // the press, so the first tap on an item only selects it.
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;

  // Selects the item, unless exactly two touches are down (where the rules guard).
  void OnTouch();
  // The remove button: back to the palette.
  void OnClose();
  // Mirrors the item when it is selected and may mirror.
  void OnTouchToFlip();
  // On the canvas and the class's last selected item.
  bool IsSlected() const;
  bool IsInScrollBar() const { return mIsInScrollBar; }
  const std::string& StickerName() const { return mStickerName; }
  engine::Vector3 LocalScaleOnCanvas() const { return mLocalScaleOnCanvas; }
  void SetLocalScaleOnCanvas(engine::Vector3 scale) { mLocalScaleOnCanvas = scale; }
  engine::Vector3 SnapLocalPosition() const { return mSnapLocalPosition; }

  void PullAwayFromScrollBar();
  void SnapBackToScrollBar();

  // The class-wide operations, on one class's state.
  static void DeselectIn(DraggableClassState& state) { state.lastDraggable.Reset(); }
  static void ClearListsIn(DraggableClassState& state);
  static void EnforceVerticalDrawOrderIn(DraggableClassState& state);

  // Whether the pointer is within the band of the palette slot (a failed conversion counts as
  // close).
  bool IsCloseToScrollBar(const engine::PointerEventData& eventData, bool atEnd) const;
  // Whether the item's local position lies kOffScreenMargin or more beyond half the screen.
  bool IsOffScreen() const;

 protected:
  virtual const DraggableRules& Rules() const = 0;
  virtual DraggableClassState& ClassState() const = 0;
  // Per-sticker data at wake (canvas scale, whether it may mirror).
  virtual void SetRealmSpecificData() {}
  // The local scale the item takes on the canvas.
  virtual engine::Vector3 CanvasScale() const { return mLocalScaleOnCanvas; }
  virtual bool MayMirror() const { return !mDoNotFlip; }
  virtual void Mirror();
  // Steps the games add to leaving and returning to the palette.
  virtual void OnPulledAway() {}
  virtual void OnSnappedBack() {}
  // Every drag event while the item is in the palette.
  virtual void OnDragInPalette() {}
  // The end of a drag on the canvas: by default back to the palette when close to it or off the
  // screen, then the drawing order.
  virtual void EndDragOnCanvas(engine::PointerEventData& eventData);
  // Whether the remove button keeps a fixed size whatever the canvas scale.
  virtual bool RescalesRemoveButton() const { return true; }
  // Whether snapping back resets the mirroring of FlipTransform.
  virtual bool ResetsFlipOnSnapBack() const { return true; }

  bool Guarded() const;
  void PlaceAtPointer(const engine::PointerEventData& eventData);
  void PassEventToAllParents(engine::PointerEventData& eventData, int kind);
  void EnforceDrawOrder() {
    if (Rules().drawOrder) EnforceVerticalDrawOrderIn(ClassState());
  }

  engine::Vector3 mLocalScaleOnScrollBar{1, 1, 1};
  engine::Vector3 mLocalScaleOnCanvas{1, 1, 1};
  engine::Vector3 mSnapLocalPosition;
  engine::Vector3 mSnapWorldPosition;
  bool mIsInScrollBar = true;
  bool mDoNotFlip = false;
  bool mSelectedAtPress = false;
  engine::Handle<engine::Canvas> mCanvas;
  engine::Handle<engine::GameObject> mOriginalParent;
  FlipOrientation mFlipOrientation;
  std::string mStickerName;
  // The rectangle whose plane each pointer's drag uses (pointer id, object).
  std::vector<std::pair<int, engine::Handle<engine::GameObject>>> mDraggingPlanes;
};

}  // namespace OmrikVault
