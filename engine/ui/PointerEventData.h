#pragma once
// What one pointer (a finger, or the mouse) is doing, as the event system hands it to handlers.
// The event system keeps one per pointer while it is down (the mouse's for as long as it hovers)
// and updates it in place, so a press-to-release sequence sees the same record.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem;

class PointerEventData {
 public:
  explicit PointerEventData(EventSystem* system = nullptr) : eventSystem(system) { hovered.reserve(16); }

  // Finger id from 0 up for touches; kMouseId for the mouse.
  static constexpr int kMouseId = -1;

  EventSystem* eventSystem = nullptr;
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;  // since the previous event of this pointer
  Vector2 pressPosition;
  float clickTime = 0;  // unscaled time of the last press
  int clickCount = 0;
  Vector2 scrollDelta;
  // A drag starts only once the pointer has moved the event system's threshold from the press;
  // a handler of the potential drag can switch the threshold off (sliders follow at once).
  bool useDragThreshold = true;
  bool dragging = false;
  // The press can still become a click (cleared once a drag takes over).
  bool eligibleForClick = false;
  // A handler marks the event used; bubbling stops there.
  bool used = false;

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  Handle<GameObject> pointerEnter;     // the object the pointer is over
  Handle<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Handle<GameObject> rawPointerPress;  // the object hit at the press, handler or not
  Handle<GameObject> lastPress;
  // The object that receives the drag. A handler of the begin-drag may hand the drag on by
  // setting it to another object (an enclosing scroll view); the rest of the drag goes there.
  Handle<GameObject> pointerDrag;
  // Every object the pointer is inside, innermost first.
  std::vector<Handle<GameObject>> hovered;  // handles: an entered object may be freed meanwhile

  // The camera of the canvas under the pointer now and at the press (null for overlays).
  const ICanvasCamera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera; }
  const ICanvasCamera* pressEventCamera() const { return pointerPressRaycast.eventCamera; }

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  void Use() { used = true; }
  void Reset() { used = false; }
};

}  // namespace engine
