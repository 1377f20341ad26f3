#pragma once
#include <cstdint>
// Routes pointer input to interface objects: hover enter and exit, down, up, click, and drags
// (potential, begin, drag, end, drop), each to the topmost hit under the pointer and from there
// up the hierarchy to the nearest object that handles that event.
//
// Input arrives as PointerInput samples, queued by Feed / Inject* and processed in the engine's
// input phase (a phase hook the event system adds while it is enabled), in the order they came,
// before any component's per-frame step. Process() runs the queue at once (tools, benchmarks).
// The queue and the per-pointer records are reserved once, so processing allocates nothing in
// steady state.
//
// Touches enter an object when pressed and leave it when lifted; the mouse hovers.
#include <array>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Component {
 public:
  static constexpr int kMaxPointers = 16;

  EventSystem();
  ~EventSystem() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The newest enabled event system, or null.
  static EventSystem* current();

  // Pixels a pressed pointer must move before a drag begins.
  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

  // --- input ---
  void Feed(const PointerInput& input);
  void Feed(std::span<const PointerInput> inputs);
  void InjectPointerDown(int pointerId, Vector2 screenPosition);
  void InjectPointerMove(int pointerId, Vector2 screenPosition);
  void InjectPointerUp(int pointerId, Vector2 screenPosition);
  void InjectPointerCancel(int pointerId);
  // The mouse moving with no button down.
  void InjectHover(Vector2 screenPosition);
  // Processes the queued samples now.
  void Process();
  // Whether each frame also takes the device's touches (or, without a touch screen, the mouse)
  // from the running input system. On by default; tests that inject samples may switch it off.
  bool readDeviceInput = true;

  // --- queries ---
  // Every hit under the pointer's position, topmost first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // The same over every enabled raycaster, with or without an event system (checks, tools).
  static void RaycastEveryModule(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // Whether the pointer (a finger id, or -1 for the mouse) is over an interface object: for a
  // pressed finger or the hovering mouse, whether its last sample hit anything.
  bool IsPointerOverGameObject(int pointerId = PointerEventData::kMouseId) const;
  // The record of a pointer that is down or hovering, or null.
  const PointerEventData* GetPointerData(int pointerId) const;

  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = go; }

  // Samples processed so far (diagnostics).
  long processedCount() const { return processed_; }

 private:
  // Queues this frame's samples from the input system, when one runs.
  void PollDevice();
  Vector2 lastMouse_;
  bool mouseSeen_ = false;
  std::int64_t polledFrame_ = -1;  // the device is read once a frame, however often Process runs

  struct PointerSlot {
    bool inUse = false;
    PointerEventData data;
  };

  PointerSlot* FindSlot(int pointerId);
  PointerSlot* AcquireSlot(int pointerId);
  void ProcessOne(const PointerInput& input);
  void Press(PointerEventData& data, GameObject* current);
  void Release(PointerEventData& data, GameObject* current, bool canceled);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
  void Unhook();
  float Now() const;

  std::vector<PointerInput> queue_;
  std::vector<PointerInput> processing_;
  bool processingNow_ = false;
  std::vector<RaycastResult> results_;
  std::array<PointerSlot, kMaxPointers> slots_;
  int dragThreshold_ = 10;
  int hookId_ = 0;
  long processed_ = 0;
  Handle<GameObject> selected_;
};

}  // namespace engine
