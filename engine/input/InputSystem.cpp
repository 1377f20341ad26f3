#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {
InputSystem* gCurrent = nullptr;

// Room for every finger of two hands and a frame's worth of queued changes, so that the first
// gestures of a run do not grow the lists mid-frame.
constexpr std::size_t kFingerCapacity = 10;
constexpr std::size_t kQueueCapacity = 256;
}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  assert(!gCurrent && "one input system at a time");
  gCurrent = this;
  queue_.reserve(kQueueCapacity);
  fingers_.reserve(kFingerCapacity);
  touches_.reserve(kFingerCapacity);
  injector_ = std::make_unique<InputInjector>(*this);
  hookId_ = engine_.AddPhaseHook(FramePhase::Input, [this] { Update(); });
}

InputSystem::~InputSystem() {
  if (Engine::Current() == &engine_) engine_.RemovePhaseHook(hookId_);
  if (gCurrent == this) gCurrent = nullptr;
}

InputSystem* InputSystem::Current() { return gCurrent; }

bool InputSystem::GetMouseButton(int button) const {
  if (!ValidButton(button)) return false;
  return buttonHeld_[button] || (button == 0 && simulatedHeld_);
}

bool InputSystem::GetMouseButtonDown(int button) const {
  if (!ValidButton(button)) return false;
  return buttonDown_[button] || (button == 0 && simulatedDown_);
}

bool InputSystem::GetMouseButtonUp(int button) const {
  if (!ValidButton(button)) return false;
  return buttonUp_[button] || (button == 0 && simulatedUp_);
}

KeyModifiers InputSystem::modifiers() const {
  KeyModifiers m = KeyModifiers::None;
  if (GetKey(KeyCode::LeftShift) || GetKey(KeyCode::RightShift)) m = m | KeyModifiers::Shift;
  if (GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl)) m = m | KeyModifiers::Control;
  if (GetKey(KeyCode::LeftAlt) || GetKey(KeyCode::RightAlt)) m = m | KeyModifiers::Alt;
  if (GetKey(KeyCode::LeftCommand) || GetKey(KeyCode::RightCommand)) m = m | KeyModifiers::Command;
  return m;
}

bool InputSystem::touchSupported() const {
  return touchSupported_ ? *touchSupported_ : Application::isMobilePlatform();
}

std::int64_t InputSystem::nextFrame() const { return engine_.time().frameCount + 1; }

void InputSystem::Post(const InputEvent& event) {
  // Stable insertion: after every change queued for the same frame. Gestures post in frame
  // order, so this is nearly always the end of the list.
  if (queue_.size() == head_ || queue_.back().frame <= event.frame) {
    queue_.push_back(event);
    return;
  }
  auto at = std::upper_bound(queue_.begin() + static_cast<std::ptrdiff_t>(head_), queue_.end(), event.frame,
                             [](std::int64_t frame, const InputEvent& e) { return frame < e.frame; });
  queue_.insert(at, event);
}

InputSystem::Finger* InputSystem::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void InputSystem::Update() {
  const std::int64_t frame = engine_.time().frameCount;
  const double now = engine_.time().unscaledTime;

  // Fingers whose end was reported last frame are gone; the rest start the frame unchanged.
  std::erase_if(fingers_, [](const Finger& f) { return f.ending; });
  for (Finger& f : fingers_) f.began = false;
  for (int b = 0; b < kMouseButtons; ++b) buttonDown_[b] = buttonUp_[b] = buttonChanged_[b] = false;
  keyDown_.reset();
  keyUp_.reset();
  keyChanged_.reset();
  scroll_ = Vector2::zero;
  inputString_.clear();

  // Apply what is due, from the front of the queue only: the queue is sorted by frame, so the
  // first change of a later frame ends the walk and a long gesture costs nothing per frame
  // beyond its own changes. What has to wait moves to the next frame, ahead of that frame's own
  // changes, and takes every later change of this frame with it to keep their order.
  std::size_t i = head_;
  std::size_t kept = head_;
  bool deferRest = false;
  for (; i < queue_.size() && queue_[i].frame <= frame; ++i) {
    InputEvent e = queue_[i];
    if (!deferRest && Apply(e, now)) continue;
    deferRest = true;
    e.frame = frame + 1;
    queue_[kept++] = e;
  }
  // The deferred changes sit at [head_, kept); slide them up against the first change not yet
  // due, so that the applied ones before them drop out.
  const std::size_t deferred = kept - head_;
  std::move_backward(queue_.begin() + static_cast<std::ptrdiff_t>(head_),
                     queue_.begin() + static_cast<std::ptrdiff_t>(kept), queue_.begin() + static_cast<std::ptrdiff_t>(i));
  head_ = i - deferred;
  if (head_ == queue_.size()) {
    queue_.clear();
    head_ = 0;
  } else if (head_ >= kQueueCapacity && head_ * 2 >= queue_.size()) {
    // Drop the played part once it is at least half of the list: amortised, never per frame.
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
    head_ = 0;
  }

  ReportTouches(now);
  SimulateMouse();
}

bool InputSystem::Apply(const InputEvent& e, double now) {
  switch (e.kind) {
    case InputEventKind::FingerDown: {
      if (Finger* f = FindFinger(e.code)) {
        if (f->ending) return false;  // lifted this frame: lands again in the next
        Log::Warning("Input: finger " + std::to_string(e.code) + " is already down");
        return true;
      }
      Finger f;
      f.id = e.code;
      f.position = f.lastPosition = f.downPosition = e.position;
      f.downTime = f.lastChangeTime = now;
      f.began = true;
      bool othersReported = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& g) { return g.reported; });
      f.reported = multiTouch_ || !othersReported;
      if (e.tapCount > 0) {
        f.tapCount = e.tapCount;
      } else if (lastTapValid_ && now - lastTapTime_ <= multiTapTime_ &&
                 Vector2::Distance(e.position, lastTapPosition_) <= multiTapDistance_) {
        f.tapCount = lastTapCount_ + 1;
      } else {
        f.tapCount = 1;
      }
      fingers_.push_back(f);
      return true;
    }
    case InputEventKind::FingerMove: {
      Finger* f = FindFinger(e.code);
      if (!f) {
        Log::Warning("Input: finger " + std::to_string(e.code) + " moved while not down");
        return true;
      }
      if (f->ending) return false;  // belongs to the finger's next touch
      f->position = e.position;
      return true;
    }
    case InputEventKind::FingerUp:
    case InputEventKind::FingerCancel: {
      Finger* f = FindFinger(e.code);
      if (!f) {
        Log::Warning("Input: finger " + std::to_string(e.code) + " lifted while not down");
        return true;
      }
      if (f->began || f->ending) return false;
      f->ending = true;
      f->endPhase = e.kind == InputEventKind::FingerUp ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    }
    case InputEventKind::MouseMove:
      mousePosition_ = e.position;
      return true;
    case InputEventKind::MouseDown:
    case InputEventKind::MouseUp: {
      if (!ValidButton(e.code)) {
        Log::Warning("Input: no mouse button " + std::to_string(e.code));
        return true;
      }
      const bool down = e.kind == InputEventKind::MouseDown;
      if (buttonChanged_[e.code]) return false;
      if (buttonHeld_[e.code] == down) return true;  // already in that state
      buttonHeld_[e.code] = down;
      (down ? buttonDown_ : buttonUp_)[e.code] = true;
      buttonChanged_[e.code] = true;
      return true;
    }
    case InputEventKind::MouseScroll:
      scroll_ += e.position;
      return true;
    case InputEventKind::Text:
      if (e.code > 0) utf8::Append(inputString_, static_cast<char32_t>(e.code));
      return true;
    case InputEventKind::KeyDown:
    case InputEventKind::KeyUp: {
      if (e.code <= 0 || e.code >= kKeyCodeCount) {
        Log::Warning("Input: no key " + std::to_string(e.code));
        return true;
      }
      const auto k = static_cast<std::size_t>(e.code);
      const bool down = e.kind == InputEventKind::KeyDown;
      if (keyChanged_.test(k)) return false;
      if (keyHeld_.test(k) == down) return true;
      keyHeld_.set(k, down);
      (down ? keyDown_ : keyUp_).set(k);
      keyChanged_.set(k);
      return true;
    }
  }
  return true;
}

void InputSystem::ReportTouches(double now) {
  touches_.clear();
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.tapCount = f.tapCount;
    if (f.began) {
      t.phase = TouchPhase::Began;
      f.deltaTime = 0;
    } else {
      t.phase = f.ending ? f.endPhase : (f.position != f.lastPosition ? TouchPhase::Moved : TouchPhase::Stationary);
      t.deltaPosition = f.position - f.lastPosition;
      if (t.phase != TouchPhase::Stationary) {
        f.deltaTime = static_cast<float>(now - f.lastChangeTime);
        f.lastChangeTime = now;
      }
    }
    t.deltaTime = f.deltaTime;
    f.lastPosition = f.position;

    if (!f.reported) continue;
    if (f.ending) {
      // Only a short, still touch counts towards the tap count of the next one.
      lastTapValid_ = f.endPhase == TouchPhase::Ended && now - f.downTime <= multiTapTime_ &&
                      Vector2::Distance(f.position, f.downPosition) <= multiTapDistance_;
      lastTapTime_ = now;
      lastTapPosition_ = f.position;
      lastTapCount_ = f.tapCount;
    }
    if (multiTouch_ || touches_.empty()) touches_.push_back(t);
  }
}

void InputSystem::SimulateMouse() {
  simulatedDown_ = simulatedUp_ = false;
  if (!simulateMouse_) {
    if (simulatedHeld_) simulatedUp_ = true;
    simulatedHeld_ = false;
    simulatedFinger_ = -1;
    return;
  }
  const Touch* driver = nullptr;
  for (const Touch& t : touches_) {
    if (simulatedFinger_ < 0 ? t.phase == TouchPhase::Began : t.fingerId == simulatedFinger_) {
      driver = &t;
      break;
    }
  }
  if (!driver) {
    // The driving finger went unreported (multi-touch switched off beside it): let go.
    if (simulatedFinger_ >= 0) {
      simulatedUp_ = simulatedHeld_;
      simulatedHeld_ = false;
      simulatedFinger_ = -1;
    }
    return;
  }
  mousePosition_ = driver->position;
  if (driver->phase == TouchPhase::Began) {
    simulatedFinger_ = driver->fingerId;
    simulatedDown_ = simulatedHeld_ = true;
  } else if (driver->phase == TouchPhase::Ended || driver->phase == TouchPhase::Canceled) {
    simulatedUp_ = true;
    simulatedHeld_ = false;
    simulatedFinger_ = -1;
  }
}

}  // namespace engine
