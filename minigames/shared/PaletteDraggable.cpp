/*
 * Moves an item between its palette slot and the canvas in response to pointer events.
 * mIsInScrollBar decides the path: in the palette, drag events are forwarded to the ancestors
 * until the pointer leaves the band; on the canvas, the item follows the pointer itself. The begin
 * of a drag records the slot's world position, which later band tests measure from, and pulling
 * away records the local position that snapping back restores. Selection and the list of items on
 * the canvas live in the state returned by ClassState(), shared by its items.
 */
#include "minigames/shared/PaletteDraggable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransformUtility.h"
#include "base/DebugUtils.h"
#include "minigames/shared/TwoTouches.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {
namespace {

enum EventKind { kBegin, kDrag, kEnd };

// A handle can still yield an object already marked destroyed, so both conditions are tested
// before use.
engine::GameObject* Live(const engine::Handle<engine::GameObject>& handle) {
  engine::GameObject* go = handle.Get();
  return go && !go->IsDestroyed() ? go : nullptr;
}

}  // namespace

void PaletteDraggable::Awake() {
  DraggableClassState& state = ClassState();
  // The first item to wake clears the list and sets isReset, so the items waking after it leave
  // the list alone. OnDestroy lowers the flag again for the next entry.
  if (Rules().clearsAtFirstWake && !state.isReset) ClearListsIn(state);
  engine::Transform* parent = transform().parent();
  // The name comes from the parent, so it has to be read before the item is ever moved to another
  // layer.
  mStickerName = parent ? parent->gameObject().name() : std::string();
  if (!ParentWhileActive) {
    DebugUtils::LogError("ParentWhileActive is not set");
    // Deactivating does not end Awake: the remaining steps still run, and other methods therefore
    // test mCanvas before using it.
    gameObject().SetActive(false);
  }
  mCanvas = gameObject().GetComponentInParent<engine::Canvas>(true);
  if (!mCanvas) {
    DebugUtils::LogError("Cannot find Canvas for {0}", gameObject().name());
    gameObject().SetActive(false);
  }
  if (!engine::RectTransform::Of(gameObject())) {
    DebugUtils::LogError("Cannot find RectTransform for {0}", gameObject().name());
    gameObject().SetActive(false);
  }
  mOriginalParent = parent ? &parent->gameObject() : nullptr;
  IsMoving = false;
  // Comes last so that an override can already rely on the sticker name, canvas and original
  // parent.
  SetRealmSpecificData();
}

void PaletteDraggable::OnDestroy() { ClassState().isReset = false; }

bool PaletteDraggable::Guarded() const { return Rules().twoTouchGuard && ExactlyTwoTouches(); }

bool PaletteDraggable::IsSlected() const {
  return !mIsInScrollBar && ClassState().lastDraggable.Get() == &gameObject();
}

void PaletteDraggable::OnTouch() {
  if (Guarded()) return;
  ClassState().lastDraggable = &gameObject();
}

void PaletteDraggable::OnClose() { SnapBackToScrollBar(); }

void PaletteDraggable::OnPointerDown(engine::PointerEventData&) {
  // Read before OnTouch, which itself selects the item. On a first tap this stores false and the
  // click does nothing; on a second tap it stores true and the click mirrors.
  mSelectedAtPress = IsSlected();
  OnTouch();
}

void PaletteDraggable::OnPointerClick(engine::PointerEventData& eventData) {
  if (eventData.dragging || !mSelectedAtPress) return;
  OnTouchToFlip();
}

void PaletteDraggable::OnTouchToFlip() {
  if (!MayMirror() || Guarded() || !IsSlected()) return;
  Mirror();
}

void PaletteDraggable::Mirror() {
  if (engine::GameObject* flip = Live(FlipTransform)) mFlipOrientation.FlipHorizontally(flip->transform());
}

void PaletteDraggable::OnBeginDrag(engine::PointerEventData& eventData) {
  if (Guarded()) return;
  if (Rules().tracksMoving) IsMoving = true;
  ClassState().lastDraggable = &gameObject();
  if (mIsInScrollBar) {
    // Must precede the band test, which measures from this position. It is not updated on the
    // canvas, so a later drop is still compared with the slot.
    mSnapWorldPosition = transform().position();
    if (IsCloseToScrollBar(eventData, false))
      PassEventToAllParents(eventData, kBegin);
    else
      PullAwayFromScrollBar();
  }
  engine::GameObject* plane = DragOnSurfaces || !mCanvas ? &gameObject() : &mCanvas->gameObject();
  // Each pointer id has one entry, which is replaced when that pointer begins another drag.
  auto it = std::find_if(mDraggingPlanes.begin(), mDraggingPlanes.end(),
                         [&](const auto& entry) { return entry.first == eventData.pointerId; });
  if (it == mDraggingPlanes.end())
    mDraggingPlanes.emplace_back(eventData.pointerId, plane);
  else
    it->second = plane;
  EnforceDrawOrder();
}

void PaletteDraggable::OnDrag(engine::PointerEventData& eventData) {
  if (Guarded()) return;
  if (mIsInScrollBar) {
    OnDragInPalette();
    // Leaving the band only pulls the item out; it is placed under the pointer from the next drag
    // event on.
    if (!IsCloseToScrollBar(eventData, false))
      PullAwayFromScrollBar();
    else
      PassEventToAllParents(eventData, kDrag);
    return;
  }
  PlaceAtPointer(eventData);
  EnforceDrawOrder();
}

void PaletteDraggable::OnEndDrag(engine::PointerEventData& eventData) {
  if (Guarded()) return;
  if (AudioController* audio = AudioController::Get())
    if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>())
      handler->PlayFX(GameSFX::SFX::STICKER_RELEASE_MOUSE);
  if (mIsInScrollBar) {
    // The end band may differ from the drag band, so an item still in the palette can be pulled
    // out at release.
    if (!IsCloseToScrollBar(eventData, true))
      PullAwayFromScrollBar();
    else
      PassEventToAllParents(eventData, kEnd);
  } else {
    EndDragOnCanvas(eventData);
  }
  if (Rules().tracksMoving) IsMoving = false;
}

void PaletteDraggable::EndDragOnCanvas(engine::PointerEventData& eventData) {
  if (IsCloseToScrollBar(eventData, true) || (Rules().offScreenTest && IsOffScreen())) SnapBackToScrollBar();
  EnforceDrawOrder();
}

bool PaletteDraggable::IsCloseToScrollBar(const engine::PointerEventData& eventData, bool atEnd) const {
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  engine::Vector3 point;
  if (!rect || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, eventData.position,
                                                                                 eventData.pressEventCamera(), point))
    return true;
  // The bands are in world units on a camera canvas and in pixels otherwise, so the render mode
  // picks the number.
  const bool camera = mCanvas && mCanvas->rootCanvas().renderMode() == engine::RenderMode::ScreenSpaceCamera;
  const DraggableRules& rules = Rules();
  const float band = atEnd ? (camera ? rules.endBandCamera : rules.endBandOverlay)
                           : (camera ? rules.bandCamera : rules.bandOverlay);
  // Only the horizontal distance counts, leaving vertical movement to scrolling. With the slot at
  // x 100 and a band of 200, a pointer at 300 is close and one at 301 is not.
  return std::fabs(point.x - mSnapWorldPosition.x) <= band;
}

bool PaletteDraggable::IsOffScreen() const {
  const engine::Vector3& local = transform().localPosition();
  // Integer halves: a width of 1920 gives 960, so a local x of 1073 is just off screen (1073 - 960
  // = 113).
  const int halfWidth = engine::Screen::width() / 2;
  const int halfHeight = engine::Screen::height() / 2;
  return std::fabs(local.x) - static_cast<float>(halfWidth) >= kOffScreenMargin ||
         std::fabs(local.y) - static_cast<float>(halfHeight) >= kOffScreenMargin;
}

void PaletteDraggable::PlaceAtPointer(const engine::PointerEventData& eventData) {
  engine::RectTransform* rect = engine::RectTransform::Of(gameObject());
  engine::Vector3 point;
  if (!rect || !engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, eventData.position,
                                                                                 eventData.pressEventCamera(), point))
    return;
  transform().SetPosition(point);
  for (const auto& [pointer, plane] : mDraggingPlanes)
    if (pointer == eventData.pointerId) {
      // When DragOnSurfaces is set the plane is the item itself, so this leaves its rotation
      // unchanged.
      if (engine::GameObject* go = Live(plane)) transform().SetRotation(go->transform().rotation());
      break;
    }
}

void PaletteDraggable::PassEventToAllParents(engine::PointerEventData& eventData, int kind) {
  // Starts at the parent, since sending the event to the item itself would re-enter the handler
  // that called this. The walk does not stop at the first ancestor that handles it.
  for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
    engine::GameObject* go = &t->gameObject();
    switch (kind) {
      case kBegin:
        engine::ExecuteEvents::Execute<engine::IBeginDragHandler>(go, eventData, &engine::IBeginDragHandler::OnBeginDrag);
        break;
      case kDrag:
        engine::ExecuteEvents::Execute<engine::IDragHandler>(go, eventData, &engine::IDragHandler::OnDrag);
        break;
      default:
        engine::ExecuteEvents::Execute<engine::IEndDragHandler>(go, eventData, &engine::IEndDragHandler::OnEndDrag);
        break;
    }
  }
}

// Expects an item that is in the palette: a second call would add it to the canvas list twice and
// overwrite the saved slot position.
void PaletteDraggable::PullAwayFromScrollBar() {
  OnPulledAway();
  mIsInScrollBar = false;
  // Saved before the change of parent, because a local position has meaning only relative to the
  // slot's parent.
  mSnapLocalPosition = transform().localPosition();
  if (engine::GameObject* layer = Live(ParentWhileActive)) transform().SetParent(&layer->transform(), true);
  ClassState().onCanvas.emplace_back(&gameObject());
  const engine::Vector3 s = CanvasScale();
  transform().SetLocalScale(s);
  // Cancels the item's scale: at a canvas scale of 0.5 the button gets 4, and 0.5 * 4 = 2 overall.
  // A zero component would divide by zero, so the button is then left as it is.
  if (RescalesRemoveButton())
    if (engine::GameObject* button = Live(RemoveButton); button && s.x != 0 && s.y != 0 && s.z != 0)
      button->transform().SetLocalScale(engine::Vector3(2 / s.x, 2 / s.y, 2 / s.z));
}

void PaletteDraggable::SnapBackToScrollBar() {
  if (ResetsFlipOnSnapBack())
    if (engine::GameObject* flip = Live(FlipTransform)) mFlipOrientation.ResetHorizontally(flip->transform());
  mIsInScrollBar = true;
  OnSnappedBack();
  // The parent is restored first, as the saved position is relative to it.
  if (engine::GameObject* parent = Live(mOriginalParent)) transform().SetParent(&parent->transform(), false);
  transform().SetLocalPosition(mSnapLocalPosition);
  auto& list = ClassState().onCanvas;
  list.erase(std::remove(list.begin(), list.end(), engine::Handle<engine::GameObject>(&gameObject())), list.end());
  transform().SetLocalScale(mLocalScaleOnScrollBar);
}

void PaletteDraggable::ClearListsIn(DraggableClassState& state) {
  state.onCanvas.clear();
  state.isReset = true;
}

void PaletteDraggable::EnforceVerticalDrawOrderIn(DraggableClassState& state) {
  auto& list = state.onCanvas;
  // Dead handles are dropped first; the loops below dereference the remaining ones without a test.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& h) { return !Live(h); }), list.end());
  auto& heights = state.heights;
  heights.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) heights[i] = list[i].Get()->transform().position().y;
  // Insertion sort, highest first: stable, in place, and next to free on a list that a drag
  // leaves almost sorted.
  for (std::size_t i = 1; i < list.size(); ++i) {
    const float h = heights[i];
    const auto item = list[i];
    std::size_t j = i;
    // Heights 10, 30, 20 become 30, 10, 20 and then 30, 20, 10. The strict comparison keeps items
    // of equal height in their present order, so they do not swap places between frames.
    for (; j > 0 && heights[j - 1] < h; --j) {
      heights[j] = heights[j - 1];
      list[j] = list[j - 1];
    }
    heights[j] = h;
    list[j] = item;
  }
  // The highest item gets index 0 and the lowest the last index.
  for (std::size_t i = 0; i < list.size(); ++i) list[i].Get()->transform().SetSiblingIndex(static_cast<int>(i));
}

}  // namespace OmrikVault
