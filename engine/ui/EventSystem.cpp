/*
 * Turns queued pointer samples into handler calls. Samples come in through Feed, the Inject
 * helpers or the device poll. Process swaps the queue out and hands them one by one to ProcessOne,
 * which finds the pointer's slot, raycasts at the new position and lets the phase choose between
 * enter and exit, press, drag and release. What must outlast a sample (hovered objects, press and
 * drag targets, click timing) stays in the slot's PointerEventData, so a move or release counts
 * only after a press or hover has claimed a slot. Enabled systems share one list, whose last entry
 * is the current one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {

// Enabled event systems, newest last.
std::vector<EventSystem*>& Systems() {
  // The list holds plain pointers, so both OnDisable and the destructor take the system out.
  static std::vector<EventSystem*> list;
  return list;
}

bool IsTouch(int pointerId) { return pointerId >= 0; }

// Orders hits topmost first. Depth is compared early only within one module, because
// GraphicRaycaster restarts its count at 0 for each raycast and depths of two modules are
// unrelated; between modules, distance decides before depth.
bool ComesFirst(const RaycastResult& a, const RaycastResult& b) {
  if (a.module != b.module && a.module && b.module) {
    int pa = a.module->sortOrderPriority(), pb = b.module->sortOrderPriority();
    if (pa != pb) return pa > pb;
  }
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  if (a.depth != b.depth) return a.depth > b.depth;
  // Settles full ties: std::sort is not stable, so without the index equal hits could come out in
  // any order.
  return a.index < b.index;
}

}  // namespace

EventSystem::EventSystem() {
  queue_.reserve(64);
  processing_.reserve(64);
  results_.reserve(64);
  // The back pointer holds for the life of the slots, so AcquireSlot has no need to set it again.
  for (auto& s : slots_) s.data.eventSystem = this;
}

EventSystem::~EventSystem() {
  Unhook();
  auto& list = Systems();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void EventSystem::Awake() {}

void EventSystem::OnEnable() {
  auto& list = Systems();
  // Removing before appending keeps a single entry and makes a re-enabled system the newest.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  list.push_back(this);
  // An id of 0 means no hook, so a repeated OnEnable cannot add a second one. Without an engine
  // there is no hook, and Process has to be called directly.
  if (!hookId_) {
    if (Engine* e = Engine::Current()) hookId_ = e->AddPhaseHook(FramePhase::Input, [this] { Process(); });
  }
}

void EventSystem::OnDisable() {
  Unhook();
  auto& list = Systems();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // Pointers in progress are dropped: their handlers hear nothing more of them.
  for (auto& s : slots_) {
    s.inUse = false;
    s.data.hovered.clear();
  }
  // Samples still waiting must not play out as stale input after a later enable.
  queue_.clear();
}

void EventSystem::OnDestroy() { Unhook(); }

// The hook captures this, so it must not outlive the object. Zeroing the id lets OnDisable,
// OnDestroy and the destructor all call here for the same hook.
void EventSystem::Unhook() {
  if (hookId_) {
    if (Engine* e = Engine::Current()) e->RemovePhaseHook(hookId_);
    hookId_ = 0;
  }
}

EventSystem* EventSystem::current() {
  auto& list = Systems();
  return list.empty() ? nullptr : list.back();
}

float EventSystem::Now() const {
  Engine* e = Engine::Current();
  return e ? static_cast<float>(e->time().unscaledTime) : 0.0f;
}

void EventSystem::Feed(const PointerInput& input) { queue_.push_back(input); }

void EventSystem::Feed(std::span<const PointerInput> inputs) {
  queue_.insert(queue_.end(), inputs.begin(), inputs.end());
}

void EventSystem::InjectPointerDown(int id, Vector2 p) { Feed({id, p, PointerPhase::Began, {}}); }
void EventSystem::InjectPointerMove(int id, Vector2 p) { Feed({id, p, PointerPhase::Moved, {}}); }
void EventSystem::InjectPointerUp(int id, Vector2 p) { Feed({id, p, PointerPhase::Ended, {}}); }
// Uses the position of the last processed sample, not of samples still queued; a pointer without a
// record gets the default position.
void EventSystem::InjectPointerCancel(int id) {
  Vector2 p;
  if (const PointerEventData* d = GetPointerData(id)) p = d->position;
  Feed({id, p, PointerPhase::Canceled, {}});
}
void EventSystem::InjectHover(Vector2 p) { Feed({PointerEventData::kMouseId, p, PointerPhase::Hover, {}}); }

void EventSystem::PollDevice() {
  if (!readDeviceInput || !InputSystem::Current()) return;
  Engine* engine = Engine::Current();
  std::int64_t frame = engine ? engine->time().frameCount : 0;
  // Process may run several times in a frame, and a second read would queue the same button press
  // again. polledFrame_ starts at -1 so that frame 0 is read too.
  if (frame == polledFrame_) return;
  polledFrame_ = frame;
  if (Input::touchSupported()) {
    for (const Touch& t : Input::touches()) {
      PointerPhase phase = PointerPhase::Moved;
      switch (t.phase) {
        case TouchPhase::Began: phase = PointerPhase::Began; break;
        case TouchPhase::Moved: phase = PointerPhase::Moved; break;
        case TouchPhase::Stationary: phase = PointerPhase::Stationary; break;
        case TouchPhase::Ended: phase = PointerPhase::Ended; break;
        case TouchPhase::Canceled: phase = PointerPhase::Canceled; break;
      }
      if (phase == PointerPhase::Stationary) continue;  // nothing for the handlers to hear
      Feed({t.fingerId, t.position, phase, {}});
    }
    // With touch support the mouse is not read, even while no finger is down.
    return;
  }
  Vector3 m = Input::mousePosition();
  Vector2 pos(m.x, m.y);
  // The first reading counts as a move, as there is no earlier position to compare with.
  bool moved = !mouseSeen_ || pos.x != lastMouse_.x || pos.y != lastMouse_.y;
  mouseSeen_ = true;
  lastMouse_ = pos;
  Vector2 scroll = Input::mouseScrollDelta();
  if (Input::GetMouseButtonDown(0)) {
    Feed({PointerEventData::kMouseId, pos, PointerPhase::Began, scroll});
  } else if (Input::GetMouseButtonUp(0)) {
    Feed({PointerEventData::kMouseId, pos, PointerPhase::Ended, scroll});
  } else if (Input::GetMouseButton(0)) {
    if (moved) Feed({PointerEventData::kMouseId, pos, PointerPhase::Moved, scroll});
  } else if (moved || scroll.x != 0 || scroll.y != 0) {
    // Scrolling queues a sample even when the mouse is still, because ProcessOne raises OnScroll
    // only for Hover.
    Feed({PointerEventData::kMouseId, pos, PointerPhase::Hover, scroll});
  }
}

void EventSystem::Process() {
  // Handlers may feed more input, or ask for processing themselves: either waits for the next
  // pass, as the pass under way walks its own list.
  if (processingNow_) return;
  PollDevice();
  if (queue_.empty()) return;
  // Clears the flag on the way out, even when an exception leaves the loop; a flag left true would
  // make every later Process return at once.
  struct Pass {
    bool& flag;
    explicit Pass(bool& f) : flag(f) { flag = true; }
    ~Pass() { flag = false; }
  } pass(processingNow_);
  // Handlers that call Feed now append to the other vector, so the one being walked neither grows
  // nor moves. Swapping also keeps the capacity of both.
  processing_.swap(queue_);
  for (std::size_t i = 0; i < processing_.size(); ++i) ProcessOne(processing_[i]);
  processing_.clear();
}

EventSystem::PointerSlot* EventSystem::FindSlot(int pointerId) {
  for (auto& s : slots_)
    if (s.inUse && s.data.pointerId == pointerId) return &s;
  return nullptr;
}

EventSystem::PointerSlot* EventSystem::AcquireSlot(int pointerId) {
  // A hovering mouse already has a slot, so its press goes on with the same record and hover list.
  // The resets below apply to a newly claimed slot.
  if (PointerSlot* s = FindSlot(pointerId)) return s;
  for (auto& s : slots_) {
    if (s.inUse) continue;
    s.inUse = true;
    PointerEventData& d = s.data;
    d.pointerId = pointerId;
    d.delta = Vector2::zero;
    d.dragging = false;
    d.eligibleForClick = false;
    d.useDragThreshold = true;
    d.pointerEnter.Reset();
    d.pointerPress.Reset();
    d.rawPointerPress.Reset();
    d.pointerDrag.Reset();
    d.hovered.clear();
    d.pointerCurrentRaycast.Clear();
    d.pointerPressRaycast.Clear();
    d.clickCount = 0;
    return &s;
  }
  return nullptr;  // more fingers than slots: the extra ones are ignored
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  RaycastEveryModule(eventData, results);
}

void EventSystem::RaycastEveryModule(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  // Cleared here once, since the raycasters append to the shared vector and GraphicRaycaster takes
  // each hit's index from its size.
  results.clear();
  for (BaseRaycaster* r : BaseRaycaster::All())
    if (r->isActiveAndEnabled()) r->Raycast(eventData, results);
  std::sort(results.begin(), results.end(), ComesFirst);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = GetPointerData(pointerId);
  // A lifted finger has given up its slot, so the answer for it is false.
  return d && d->pointerEnter.Get() != nullptr;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
  for (auto& s : slots_)
    if (s.inUse && s.data.pointerId == pointerId) return &s.data;
  return nullptr;
}

void EventSystem::ProcessOne(const PointerInput& in) {
  ++processed_;
  PointerSlot* slot = nullptr;
  if (in.phase == PointerPhase::Began || in.phase == PointerPhase::Hover) slot = AcquireSlot(in.pointerId);
  else slot = FindSlot(in.pointerId);
  if (!slot) return;  // a move or release of a pointer we never saw pressed
  PointerEventData& data = slot->data;
  data.Reset();
  // Must run before position is overwritten: going from (100, 50) to (104, 53) gives a delta of
  // (4, 3).
  data.delta = in.phase == PointerPhase::Began ? Vector2::zero : in.position - data.position;
  data.position = in.position;
  data.scrollDelta = in.scrollDelta;

  RaycastAll(data, results_);
  data.pointerCurrentRaycast = results_.empty() ? RaycastResult{} : results_.front();
  GameObject* current = data.pointerCurrentRaycast.gameObject;

  switch (in.phase) {
    case PointerPhase::Began:
      // Enter handlers hear of the object before its OnPointerDown, also for a touch that never
      // hovered.
      HandlePointerExitAndEnter(data, current);
      Press(data, current);
      break;
    case PointerPhase::Moved:
    case PointerPhase::Stationary:
      HandlePointerExitAndEnter(data, current);
      ProcessDrag(data);
      break;
    case PointerPhase::Hover:
      HandlePointerExitAndEnter(data, current);
      if (data.scrollDelta.sqrMagnitude() > 0)
        ExecuteEvents::ExecuteHierarchy(current, data, &IScrollHandler::OnScroll);
      break;
    case PointerPhase::Ended:
    case PointerPhase::Canceled:
      // The final position may itself start a drag: with a threshold of 10, a release 12 pixels
      // from the press and no move between still begins one, which Release then ends.
      ProcessDrag(data);
      Release(data, current, in.phase == PointerPhase::Canceled);
      if (IsTouch(in.pointerId)) {
        // Exit handlers run while the slot is in use, so GetPointerData still finds the finger
        // during them.
        HandlePointerExitAndEnter(data, nullptr);
        slot->inUse = false;
      } else {
        // The mouse keeps its slot and goes on hovering whatever lies under it; a cancel makes it
        // leave everything.
        HandlePointerExitAndEnter(data, in.phase == PointerPhase::Canceled ? nullptr : current);
      }
      break;
  }
}

void EventSystem::Press(PointerEventData& data, GameObject* current) {
  data.eligibleForClick = true;
  data.delta = Vector2::zero;
  data.dragging = false;
  data.useDragThreshold = true;
  data.pressPosition = data.position;
  data.pointerPressRaycast = data.pointerCurrentRaycast;

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy(current, data, &IPointerDownHandler::OnPointerDown);
  // Nothing handles the press: the object that would take the click takes it.
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

  float now = Now();
  // Time is measured from press to press. For the mouse, presses on one object at 1.0 s and 1.2 s
  // give a clickCount of 2; another at 1.6 s comes 0.4 s later and starts again at 1.
  if (pressed && pressed == data.lastPress.Get() && now - data.clickTime < 0.3f) ++data.clickCount;
  else data.clickCount = 1;
  data.clickTime = now;

  data.pointerPress = pressed;
  data.rawPointerPress = current;
  // Looked up apart from the press target, so a button inside a draggable parent can take the
  // press while the parent takes the drag.
  data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
  // This handler may clear useDragThreshold, which is why it is set to true earlier in Press;
  // ProcessDrag then begins the drag without waiting for the distance.
  if (GameObject* drag = data.pointerDrag.Get())
    ExecuteEvents::Execute(drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(PointerEventData& data, GameObject* current, bool canceled) {
  if (GameObject* press = data.pointerPress.Get())
    ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);

  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
  // Read again, because the OnPointerUp handler receives the data and may have changed it.
  GameObject* press = data.pointerPress.Get();
  // Comparing handlers rather than hit objects lets a press on a button's label and a release on
  // its background still click. A release over another handler does not.
  if (!canceled && press && press == clickHandler && data.eligibleForClick) {
    ExecuteEvents::Execute(press, data, &IPointerClickHandler::OnPointerClick);
  } else if (!canceled && data.pointerDrag.Get() && data.dragging) {
    ExecuteEvents::ExecuteHierarchy(current, data, &IDropHandler::OnDrop);
  }
  data.eligibleForClick = false;
  // Kept for the next press's click count. When a drag has taken the press away this is null, so
  // the next press counts from 1.
  data.lastPress = data.pointerPress.Get();
  data.pointerPress.Reset();
  data.rawPointerPress.Reset();

  // Comes after the click or drop, so OnDrop runs while dragging and pointerDrag are still set.
  if (GameObject* drag = data.pointerDrag.Get(); drag && data.dragging)
    ExecuteEvents::Execute(drag, data, &IEndDragHandler::OnEndDrag);
  data.dragging = false;
  data.pointerDrag.Reset();
}

void EventSystem::ProcessDrag(PointerEventData& data) {
  GameObject* drag = data.pointerDrag.Get();
  if (!drag) return;
  if (!data.dragging) {
    float threshold = static_cast<float>(dragThreshold_);
    // Compares squares to avoid a root. With a threshold of 10, an offset of (6, 8) gives 36 + 64
    // = 100 and just begins the drag.
    bool far = (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
    if (!data.useDragThreshold || far) {
      ExecuteEvents::Execute(drag, data, &IBeginDragHandler::OnBeginDrag);
      data.dragging = true;
      // The begin handler may have handed the drag to another object.
      drag = data.pointerDrag.Get();
    }
  }
  if (data.dragging && drag) {
    // A drag by another object ends the press: the pressed object hears its up now and gets no
    // click on release. An object that handles both keeps its press and stays eligible for the
    // click.
    if (data.pointerPress.Get() != drag) {
      if (GameObject* press = data.pointerPress.Get())
        ExecuteEvents::Execute(press, data, &IPointerUpHandler::OnPointerUp);
      data.eligibleForClick = false;
      data.pointerPress.Reset();
      data.rawPointerPress.Reset();
    }
    if (data.IsPointerMoving()) ExecuteEvents::Execute(drag, data, &IDragHandler::OnDrag);
  }
}

void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
  GameObject* oldEnter = data.pointerEnter.Get();
  // oldEnter can be null while hovered still has entries, for example when the innermost object is
  // gone, so the list is walked rather than the hierarchy.
  if (!newEnter || !oldEnter) {
    // Leave everything entered so far, innermost first.
    for (std::size_t i = 0; i < data.hovered.size(); ++i) {
      if (GameObject* h = data.hovered[i].Get()) ExecuteEvents::Execute(h, data, &IPointerExitHandler::OnPointerExit);
    }
    data.hovered.clear();
    data.pointerEnter.Reset();
    if (!newEnter) return;
  }
  if (oldEnter == newEnter && data.pointerEnter.Get()) return;

  // The nearest object that contains both the old and the new one stays entered.
  Transform* common = nullptr;
  // Moving from child A to child B of one panel makes the panel common: A exits, B enters and the
  // panel hears nothing. Moving from A to the panel itself only exits A.
  if (GameObject* old = data.pointerEnter.Get()) {
    for (Transform* t = &old->transform(); t; t = t->parent()) {
      if (&newEnter->transform() == t || newEnter->transform().IsChildOf(*t)) {
        common = t;
        break;
      }
    }
    for (Transform* t = &old->transform(); t && t != common; t = t->parent()) {
      GameObject* g = &t->gameObject();
      ExecuteEvents::Execute(g, data, &IPointerExitHandler::OnPointerExit);
      data.hovered.erase(std::remove(data.hovered.begin(), data.hovered.end(), Handle<GameObject>(g)), data.hovered.end());
    }
  }
  // Set before the enter handlers run, so they already see the new object.
  data.pointerEnter = newEnter;
  // Entered outermost-last in the list, so the list stays innermost first.
  std::size_t insertAt = 0;
  // New entries go in front of the ancestors that stayed: [A, panel] becomes [panel] after the
  // exits and [B, panel] here.
  for (Transform* t = &newEnter->transform(); t && t != common; t = t->parent()) {
    GameObject* g = &t->gameObject();
    ExecuteEvents::Execute(g, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.insert(data.hovered.begin() + static_cast<std::ptrdiff_t>(insertAt++), Handle<GameObject>(g));
  }
}

}  // namespace engine
