#pragma once
// The input state of one engine: touches, mouse and keys as this frame sees them. It is worked
// out once per frame in the engine's input phase from the device changes queued for that frame,
// so every component reads the same state for the whole frame, and a button's or key's Down and
// Up flags are true only in the frame the change happened.
//
// Make one after the engine and drop it before the engine goes (declare it after the engine):
//
//   engine::Engine engine;
//   engine::InputSystem input(engine);
//   input.injector().Tap({100, 200});
//   engine.StepFrames(2);
//
// Touches follow the phases of a touch screen: Began in the frame a finger lands, then Moved or
// Stationary, then Ended (or Canceled) in the frame it lifts; a finger that lands and lifts
// between two frames still shows Began and, one frame later, Ended. With multi-touch off at most
// one touch is reported: the finger that landed while no other was reported; fingers that land
// beside it stay unreported for their whole life, as on a phone with multi-touch off.
//
// Nothing here allocates in steady state: the lists keep their capacity from frame to frame.
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

class Engine;
class InputInjector;

class InputSystem {
 public:
  static constexpr int kMouseButtons = 3;

  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The input system of the running engine, or null. One lives at a time.
  static InputSystem* Current();

  Engine& engine() const { return engine_; }

  // --- this frame's state ---
  std::span<const Touch> touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Vector2 mousePosition() const { return mousePosition_; }
  Vector2 mouseScrollDelta() const { return scroll_; }
  // Buttons 0 (left), 1 (right), 2 (middle); other numbers read as not pressed.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  bool GetKey(KeyCode key) const { return keyHeld_.test(KeyIndex(key)); }
  bool GetKeyDown(KeyCode key) const { return keyDown_.test(KeyIndex(key)); }
  bool GetKeyUp(KeyCode key) const { return keyUp_.test(KeyIndex(key)); }
  bool anyKey() const { return keyHeld_.any() || GetMouseButton(0) || GetMouseButton(1) || GetMouseButton(2); }
  bool anyKeyDown() const {
    return keyDown_.any() || GetMouseButtonDown(0) || GetMouseButtonDown(1) || GetMouseButtonDown(2);
  }
  KeyModifiers modifiers() const;
  // The characters typed this frame, as UTF-8 (empty when none); what text inputs append.
  const std::string& inputString() const { return inputString_; }

  // --- switches ---
  // On by default; the app switches it off at start and screens that need two fingers switch
  // it on while they live. A change counts from the next input phase.
  bool multiTouchEnabled() const { return multiTouch_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }
  // Whether the device has a touch screen: true on the phone platforms, false elsewhere,
  // unless set.
  bool touchSupported() const;
  void SetTouchSupported(bool supported) { touchSupported_ = supported; }
  void ResetTouchSupported() { touchSupported_.reset(); }
  // When on (the default), the first reported finger also drives the mouse: its position, and
  // left button down while it touches, so that mouse-reading code works on a touch screen.
  bool simulateMouseWithTouches() const { return simulateMouse_; }
  void SetSimulateMouseWithTouches(bool on) { simulateMouse_ = on; }
  // Tap counting: a finger that lands within this time and distance of the end of a tap (a
  // touch that lasted no longer than the time and moved no farther than the distance) counts
  // one more tap than that one.
  float multiTapTime() const { return multiTapTime_; }
  float multiTapDistance() const { return multiTapDistance_; }
  void SetMultiTapLimits(float seconds, float pixels) {
    multiTapTime_ = seconds;
    multiTapDistance_ = pixels;
  }

  // --- feeding ---
  // Queues a change for its frame; a change for a frame already past applies in the next
  // input phase. Changes of one frame apply in the order posted; a change that would undo one
  // made in the same frame (a finger or button pressed and released) moves to the next frame,
  // together with every change posted after it, so that no frame's Down or Up is lost.
  void Post(const InputEvent& event);
  // The frame number the next input phase will have.
  std::int64_t nextFrame() const;
  // The frame of the last queued change, or 0 when nothing is queued.
  std::int64_t lastQueuedFrame() const { return HasPendingEvents() ? queue_.back().frame : 0; }
  bool HasPendingEvents() const { return queue_.size() > head_; }
  std::size_t pendingEventCount() const { return queue_.size() - head_; }
  void ClearPendingEvents() {
    queue_.clear();
    head_ = 0;
  }

  // Plays whole gestures into the queue (headless runs, tests, scripts).
  InputInjector& injector() { return *injector_; }

  // The input phase: applies the changes due in this frame and works out the frame's state.
  // The engine's phase hook calls it; nothing else needs to.
  void Update();

 private:
  struct Finger {
    int id = 0;
    Vector2 position;
    Vector2 lastPosition;  // position reported in the frame before
    Vector2 downPosition;
    double downTime = 0;
    double lastChangeTime = 0;
    float deltaTime = 0;
    int tapCount = 1;
    bool reported = false;  // shown in touches (see multi-touch above)
    bool began = false;     // landed this frame
    bool ending = false;    // lifts or is cancelled this frame
    TouchPhase endPhase = TouchPhase::Ended;
  };

  static std::size_t KeyIndex(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    return i < static_cast<std::size_t>(kKeyCodeCount) ? i : 0;
  }
  static bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

  // Applies one change; false when it has to wait for the next frame.
  bool Apply(const InputEvent& e, double now);
  Finger* FindFinger(int id);
  void ReportTouches(double now);
  void SimulateMouse();

  Engine& engine_;
  int hookId_ = 0;
  std::unique_ptr<InputInjector> injector_;

  // Sorted by frame, in posting order within a frame; [0, head_) has been played.
  std::vector<InputEvent> queue_;
  std::size_t head_ = 0;
  std::vector<Finger> fingers_;    // in landing order
  std::vector<Touch> touches_;

  Vector2 mousePosition_;
  Vector2 scroll_;
  std::string inputString_;
  bool buttonHeld_[kMouseButtons] = {};
  bool buttonDown_[kMouseButtons] = {};
  bool buttonUp_[kMouseButtons] = {};
  bool buttonChanged_[kMouseButtons] = {};  // pressed or released in this frame's changes
  int simulatedFinger_ = -1;                // finger driving the simulated left button, -1 none
  bool simulatedHeld_ = false;
  bool simulatedDown_ = false;
  bool simulatedUp_ = false;

  std::bitset<kKeyCodeCount> keyHeld_;
  std::bitset<kKeyCodeCount> keyDown_;
  std::bitset<kKeyCodeCount> keyUp_;
  std::bitset<kKeyCodeCount> keyChanged_;

  bool multiTouch_ = true;
  std::optional<bool> touchSupported_;
  bool simulateMouse_ = true;
  float multiTapTime_ = 0.5f;
  float multiTapDistance_ = 40.0f;

  // The last touch that counted as a tap, for the next finger's tap count.
  bool lastTapValid_ = false;
  double lastTapTime_ = 0;
  Vector2 lastTapPosition_;
  int lastTapCount_ = 0;
};

}  // namespace engine
