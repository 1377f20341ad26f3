#pragma once
// Plays touch, mouse and key sequences into an input system, frame by frame, for headless runs,
// tests and scripts. Two levels:
//
// - single changes for a frame counted from the next one (offset 0 is the next frame):
//     inject.FingerDown(0, {10, 10});       // lands in the next frame (Began)
//     inject.FingerMove(0, {30, 10}, 1);    // one frame later (Moved)
//     inject.FingerUp(0, 2);                // and lifts (Ended)
// - whole gestures, queued after everything already queued, so that gestures called one after
//   another play one after another. Each returns the frame of its last change; Idle() tells when
//   all has been played.
//
// Gestures with one pointer play on a finger (id 0) or on the left mouse button; Auto takes the
// finger when the device has a touch screen (InputSystem::touchSupported) and the mouse
// otherwise. Gestures with two fingers always use fingers 0 and 1 (and show only while
// multi-touch is on). Durations are turned into whole frames of the engine's frame step.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

class InputSystem;

enum class PointerKind : std::uint8_t { Auto, Touch, Mouse };

// One finger's straight path for the two-finger gestures.
struct FingerPath {
  Vector2 from;
  Vector2 to;
};

class InputInjector {
 public:
  // The length of a swipe played by Swipe when none is given.
  static constexpr float kSwipeSeconds = 0.1f;

  explicit InputInjector(InputSystem& system) : system_(system) {}

  // --- single changes ---
  // tapCount 0 lets the input system count taps; a positive count is reported as given.
  void FingerDown(int fingerId, Vector2 position, int frameOffset = 0, int tapCount = 0);
  void FingerMove(int fingerId, Vector2 position, int frameOffset = 0);
  void FingerUp(int fingerId, int frameOffset = 0);
  void FingerCancel(int fingerId, int frameOffset = 0);
  void MouseMove(Vector2 position, int frameOffset = 0);
  void MouseDown(int button = 0, int frameOffset = 0);
  void MouseUp(int button = 0, int frameOffset = 0);
  void MouseScroll(Vector2 delta, int frameOffset = 0);
  void KeyDown(KeyCode key, int frameOffset = 0);
  void KeyUp(KeyCode key, int frameOffset = 0);

  // --- whole gestures ---
  // Press in one frame, release in the next.
  std::int64_t Tap(Vector2 position, PointerKind pointer = PointerKind::Auto);
  // Two taps in four frames; on a finger the second reports tap count 2.
  std::int64_t DoubleTap(Vector2 position, PointerKind pointer = PointerKind::Auto);
  // Press, stay still, release after `seconds` (at least one frame later).
  std::int64_t Hold(Vector2 position, float seconds, PointerKind pointer = PointerKind::Auto);
  // Press at `from`; then one move per frame along the straight line, reaching `to` after
  // `seconds` (at least one move); release one frame after the last move.
  std::int64_t Drag(Vector2 from, Vector2 to, float seconds, PointerKind pointer = PointerKind::Auto);
  // The same drag, leaving the pointer down at `to` until Release.
  std::int64_t DragAndHold(Vector2 from, Vector2 to, float seconds, PointerKind pointer = PointerKind::Auto);
  // Press at the first point, then one move per frame along the polyline through every point at
  // an even speed, reaching the last after `seconds` (at least one move); release one frame
  // after the last move. One point is a hold there; none plays nothing (returns the next frame).
  std::int64_t DragThrough(std::span<const Vector2> points, float seconds, PointerKind pointer = PointerKind::Auto);
  // Lifts the pointer a DragAndHold left down, where it is.
  std::int64_t Release(PointerKind pointer = PointerKind::Auto);
  // A drag by `delta`.
  std::int64_t Swipe(Vector2 from, Vector2 delta, float seconds = kSwipeSeconds,
                     PointerKind pointer = PointerKind::Auto);
  // Fingers 0 and 1 land in one frame, move together each frame for `seconds`, lift together.
  std::int64_t DragFingers(FingerPath one, FingerPath two, float seconds);
  // Two fingers on a line through `centre` at `angleDegrees` (0: side by side horizontally),
  // spreading from `startDistance` to `endDistance` apart.
  std::int64_t Pinch(Vector2 centre, float startDistance, float endDistance, float seconds, float angleDegrees = 0);
  // The modifiers go down with the key and come up with it one frame later.
  std::int64_t PressKey(KeyCode key, KeyModifiers modifiers = KeyModifiers::None);
  // The characters of a UTF-8 text typed in one frame, as a keyboard layout delivers them.
  std::int64_t TypeText(std::string_view text);

  // A unit vector for the compass names "Up", "UpRight", "Right", "DownRight", "Down",
  // "DownLeft", "Left", "UpLeft" (screen y grows upwards); nothing for other names.
  static std::optional<Vector2> DirectionNamed(std::string_view name);

  // Nothing left to play.
  bool Idle() const;
  // The frame the next whole gesture would begin in.
  std::int64_t NextFreeFrame() const;
  // Whole frames for a span of seconds, at least one.
  int FramesFor(float seconds) const;
  // Drops everything not yet played.
  void Clear();

 private:
  void PostAt(InputEventKind kind, std::int64_t frame, int code = 0, Vector2 position = {}, int tapCount = 0);
  std::int64_t Offset(int frameOffset) const;
  bool UseTouch(PointerKind pointer) const;
  // Pointer press, moves and release for the one-pointer gestures.
  void PressAt(bool touch, std::int64_t frame, Vector2 position);
  void MoveAt(bool touch, std::int64_t frame, Vector2 position);
  void ReleaseAt(bool touch, std::int64_t frame);

  InputSystem& system_;
};

}  // namespace engine
