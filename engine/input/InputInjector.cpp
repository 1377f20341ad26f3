/*
 * Turns taps, drags, pinches and typing into frame-stamped events posted to the InputSystem. The
 * single-event calls count their offset from the system's next frame, while whole gestures start
 * at NextFreeFrame, behind everything queued, so gestures called in a row play one after another.
 * A gesture is posted in full before its call returns, and the frame returned is that of its last
 * event. The events take effect only as the engine runs those frames.
 */
#include "engine/input/InputInjector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/text/Utf8.h"
#include "engine/math/Mathf.h"

namespace engine {

void InputInjector::PostAt(InputEventKind kind, std::int64_t frame, int code, Vector2 position, int tapCount) {
  InputEvent e;
  e.kind = kind;
  e.frame = frame;
  e.code = code;
  e.position = position;
  e.tapCount = tapCount;
  system_.Post(e);
}

std::int64_t InputInjector::Offset(int frameOffset) const {
  // With next frame 10, offset 3 gives 13 and offset -2 gives 10, so no event is stamped for a
  // frame already past. Queued events are not considered, so single events can overlap a gesture,
  // for example to add a second finger.
  return system_.nextFrame() + std::max(0, frameOffset);
}

void InputInjector::FingerDown(int fingerId, Vector2 position, int frameOffset, int tapCount) {
  PostAt(InputEventKind::FingerDown, Offset(frameOffset), fingerId, position, tapCount);
}
void InputInjector::FingerMove(int fingerId, Vector2 position, int frameOffset) {
  PostAt(InputEventKind::FingerMove, Offset(frameOffset), fingerId, position);
}
void InputInjector::FingerUp(int fingerId, int frameOffset) {
  PostAt(InputEventKind::FingerUp, Offset(frameOffset), fingerId);
}
void InputInjector::FingerCancel(int fingerId, int frameOffset) {
  PostAt(InputEventKind::FingerCancel, Offset(frameOffset), fingerId);
}
void InputInjector::MouseMove(Vector2 position, int frameOffset) {
  PostAt(InputEventKind::MouseMove, Offset(frameOffset), 0, position);
}
void InputInjector::MouseDown(int button, int frameOffset) {
  PostAt(InputEventKind::MouseDown, Offset(frameOffset), button);
}
void InputInjector::MouseUp(int button, int frameOffset) {
  PostAt(InputEventKind::MouseUp, Offset(frameOffset), button);
}
void InputInjector::MouseScroll(Vector2 delta, int frameOffset) {
  PostAt(InputEventKind::MouseScroll, Offset(frameOffset), 0, delta);
}
void InputInjector::KeyDown(KeyCode key, int frameOffset) {
  PostAt(InputEventKind::KeyDown, Offset(frameOffset), static_cast<int>(key));
}
void InputInjector::KeyUp(KeyCode key, int frameOffset) {
  PostAt(InputEventKind::KeyUp, Offset(frameOffset), static_cast<int>(key));
}

bool InputInjector::Idle() const { return !system_.HasPendingEvents(); }

std::int64_t InputInjector::NextFreeFrame() const {
  // With next frame 10 and the last queued event at 14 this gives 15; if the last one was at 3, it
  // gives 10.
  return std::max(system_.nextFrame(), system_.lastQueuedFrame() + 1);
}

int InputInjector::FramesFor(float seconds) const {
  const float step = system_.engine().frameStep();
  // Half a second at a step of 0.02 gives 25 frames, and 0 seconds gives 1. The minimum of 1 keeps
  // a release off the frame of its press and lets callers divide by the result.
  return std::max(1, static_cast<int>(std::lround(seconds / step)));
}

void InputInjector::Clear() { system_.ClearPendingEvents(); }

// Auto is decided anew at each call. A drag left held and the Release that ends it must come out
// the same way, or the wrong device is released.
bool InputInjector::UseTouch(PointerKind pointer) const {
  return pointer == PointerKind::Touch || (pointer == PointerKind::Auto && system_.touchSupported());
}

void InputInjector::PressAt(bool touch, std::int64_t frame, Vector2 position) {
  if (touch) {
    PostAt(InputEventKind::FingerDown, frame, 0, position);
  } else {
    // The press carries no position of its own, so the mouse is moved there first, in the same
    // frame.
    PostAt(InputEventKind::MouseMove, frame, 0, position);
    PostAt(InputEventKind::MouseDown, frame, 0);
  }
}

void InputInjector::MoveAt(bool touch, std::int64_t frame, Vector2 position) {
  PostAt(touch ? InputEventKind::FingerMove : InputEventKind::MouseMove, frame, 0, position);
}

void InputInjector::ReleaseAt(bool touch, std::int64_t frame) {
  PostAt(touch ? InputEventKind::FingerUp : InputEventKind::MouseUp, frame, 0);
}

// Press and release go to separate frames, so one frame sees the pointer held. Starting at frame
// 10, it presses at 10, releases at 11 and returns 11.
std::int64_t InputInjector::Tap(Vector2 position, PointerKind pointer) {
  const bool touch = UseTouch(pointer);
  const std::int64_t f = NextFreeFrame();
  PressAt(touch, f, position);
  ReleaseAt(touch, f + 1);
  return f + 1;
}

std::int64_t InputInjector::DoubleTap(Vector2 position, PointerKind pointer) {
  // Once this tap is queued, the second finds its own free frame: the presses fall on 10 and 12,
  // the releases on 11 and 13.
  Tap(position, pointer);
  return Tap(position, pointer);
}

std::int64_t InputInjector::Hold(Vector2 position, float seconds, PointerKind pointer) {
  const bool touch = UseTouch(pointer);
  const std::int64_t f = NextFreeFrame();
  const int frames = FramesFor(seconds);
  PressAt(touch, f, position);
  ReleaseAt(touch, f + frames);
  return f + frames;
}

std::int64_t InputInjector::Drag(Vector2 from, Vector2 to, float seconds, PointerKind pointer) {
  const std::int64_t last = DragAndHold(from, to, seconds, pointer);
  // The release comes one frame after the last move, so the pointer is seen at its end point
  // before it lifts.
  ReleaseAt(UseTouch(pointer), last + 1);
  return last + 1;
}

std::int64_t InputInjector::DragAndHold(Vector2 from, Vector2 to, float seconds, PointerKind pointer) {
  const bool touch = UseTouch(pointer);
  const std::int64_t f = NextFreeFrame();
  const int moves = FramesFor(seconds);
  PressAt(touch, f, from);
  // Starts at 1 because the press already covers the start point. From x 0 to 100 in 4 moves, the
  // pointer is at 25, 50, 75 and 100. It stays pressed afterwards until a release is posted.
  for (int k = 1; k <= moves; ++k)
    MoveAt(touch, f + k, Vector2::LerpUnclamped(from, to, static_cast<float>(k) / static_cast<float>(moves)));
  return f + moves;
}

// Moves at an even speed along the whole line, however unevenly the points are spaced. For (0, 0),
// (30, 0), (30, 10) and 4 moves the length is 40 and each move covers 10: the third ends at the
// corner (30, 0), the fourth at (30, 10).
std::int64_t InputInjector::DragThrough(std::span<const Vector2> points, float seconds, PointerKind pointer) {
  const bool touch = UseTouch(pointer);
  const std::int64_t f = NextFreeFrame();
  if (points.empty()) return f;
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
  const int moves = FramesFor(seconds);
  PressAt(touch, f, points.front());
  std::size_t segment = 1;
  float walked = 0;  // the length of the segments before `segment`
  for (int k = 1; k <= moves; ++k) {
    const float along = length * static_cast<float>(k) / static_cast<float>(moves);
    // Skips the segments that end before the wanted distance; one move may pass several short
    // ones. The size check keeps the last segment current, so rounding in the sums cannot run past
    // the points.
    while (segment + 1 < points.size() && walked + Vector2::Distance(points[segment - 1], points[segment]) < along) {
      walked += Vector2::Distance(points[segment - 1], points[segment]);
      ++segment;
    }
    // With a single point there is no segment, and every move stays on it.
    Vector2 at = points.back();
    if (segment < points.size()) {
      const float span = Vector2::Distance(points[segment - 1], points[segment]);
      // Repeated points make a segment of length 0, which must not be divided by.
      at = span > 0 ? Vector2::Lerp(points[segment - 1], points[segment], (along - walked) / span) : points[segment];
    }
    MoveAt(touch, f + k, at);
  }
  ReleaseAt(touch, f + moves + 1);
  return f + moves + 1;
}

std::int64_t InputInjector::Release(PointerKind pointer) {
  const std::int64_t f = NextFreeFrame();
  // Waits behind all queued events, so after DragAndHold it lifts the pointer one frame after the
  // last move.
  ReleaseAt(UseTouch(pointer), f);
  return f;
}

std::int64_t InputInjector::TypeText(std::string_view text) {
  const std::int64_t f = NextFreeFrame();
  for (std::size_t at = 0; at < text.size();) {
    const utf8::Decoded c = utf8::Decode(text, at);
    // Steps by whole characters, not bytes, so a two-byte character gives one event. All of the
    // text lands in one frame, and empty text posts nothing.
    at += c.length;
    PostAt(InputEventKind::Text, f, static_cast<int>(c.codePoint));
  }
  return f;
}

std::int64_t InputInjector::Swipe(Vector2 from, Vector2 delta, float seconds, PointerKind pointer) {
  return Drag(from, from + delta, seconds, pointer);
}

std::int64_t InputInjector::DragFingers(FingerPath one, FingerPath two, float seconds) {
  const std::int64_t f = NextFreeFrame();
  const int moves = FramesFor(seconds);
  PostAt(InputEventKind::FingerDown, f, 0, one.from);
  PostAt(InputEventKind::FingerDown, f, 1, two.from);
  // Both fingers share t, so they move in step and arrive together, whatever the lengths of their
  // paths.
  for (int k = 1; k <= moves; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(moves);
    PostAt(InputEventKind::FingerMove, f + k, 0, Vector2::LerpUnclamped(one.from, one.to, t));
    PostAt(InputEventKind::FingerMove, f + k, 1, Vector2::LerpUnclamped(two.from, two.to, t));
  }
  PostAt(InputEventKind::FingerUp, f + moves + 1, 0);
  PostAt(InputEventKind::FingerUp, f + moves + 1, 1);
  return f + moves + 1;
}

std::int64_t InputInjector::Pinch(Vector2 centre, float startDistance, float endDistance, float seconds,
                                  float angleDegrees) {
  const float rad = angleDegrees * Mathf::Deg2Rad;
  const Vector2 axis(std::cos(rad), std::sin(rad));
  // Half the distance goes to each side of the centre. Around (100, 100) at angle 0, from distance
  // 40 to 80, finger 0 goes from x 80 to 60 and finger 1 from x 120 to 140.
  const Vector2 a = axis * (startDistance * 0.5f);
  const Vector2 b = axis * (endDistance * 0.5f);
  return DragFingers({centre - a, centre - b}, {centre + a, centre + b}, seconds);
}

std::int64_t InputInjector::PressKey(KeyCode key, KeyModifiers modifiers) {
  static constexpr struct {
    KeyModifiers modifier;
    KeyCode key;
  } kModifierKeys[] = {{KeyModifiers::Shift, KeyCode::LeftShift},
                       {KeyModifiers::Control, KeyCode::LeftControl},
                       {KeyModifiers::Alt, KeyCode::LeftAlt},
                       {KeyModifiers::Command, KeyCode::LeftCommand}};
  const std::int64_t f = NextFreeFrame();
  // Modifiers go down before the key and come up after it, so the key's own events fall while they
  // are held. Shift with a key posts LeftShift down and key down in one frame, then key up and
  // LeftShift up in the next.
  for (const auto& m : kModifierKeys)
    if (HasModifier(modifiers, m.modifier)) PostAt(InputEventKind::KeyDown, f, static_cast<int>(m.key));
  PostAt(InputEventKind::KeyDown, f, static_cast<int>(key));
  PostAt(InputEventKind::KeyUp, f + 1, static_cast<int>(key));
  for (const auto& m : kModifierKeys)
    if (HasModifier(modifiers, m.modifier)) PostAt(InputEventKind::KeyUp, f + 1, static_cast<int>(m.key));
  return f + 1;
}

std::optional<Vector2> InputInjector::DirectionNamed(std::string_view name) {
  // Used on both axes of a diagonal: d * d + d * d is about 1, so diagonals are as long as the
  // straight directions. Names must match exactly, including case.
  constexpr float d = 0.70710678f;
  static constexpr struct {
    std::string_view name;
    Vector2 direction;
  } kDirections[] = {{"Up", {0, 1}},          {"UpRight", {d, d}}, {"Right", {1, 0}},  {"DownRight", {d, -d}},
                     {"Down", {0, -1}},       {"DownLeft", {-d, -d}}, {"Left", {-1, 0}}, {"UpLeft", {-d, d}}};
  for (const auto& entry : kDirections)
    if (entry.name == name) return entry.direction;
  return std::nullopt;
}

}  // namespace engine
