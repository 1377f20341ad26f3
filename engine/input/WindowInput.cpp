/*
 * Switches on the SDL event type, converts its coordinates and codes with the helpers, and posts
 * the result to the input system, stamped with its next frame. The one state kept between events
 * is the table that ties SDL finger ids to slots, filled on finger down and freed on finger up. It
 * is shared by the whole program and has no lock, so events have to be translated on one thread.
 */
#include "engine/input/WindowInput.h"

#include "engine/platform/SdlLibrary.h"

#include "engine/input/InputSystem.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Letters and digits are mapped by offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
// consecutive: SDLK_c lies 2 past SDLK_a and becomes A + 2.
KeyCode KeyFor(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LGUI: return KeyCode::LeftCommand;
    case SDLK_RGUI: return KeyCode::RightCommand;
    default: return KeyCode::None;
  }
}

// Aims at the centre of the point, then flips y. With 2 pixels a point and a height of 200, point
// (10, 10) gives x = 20 + 1 = 21 and y = 200 - 21 = 179.
Vector2 FromPoints(const WindowGeometry& g, int x, int y) {
  const float px = static_cast<float>(x) * g.pixelsPerPointX + 0.5f * g.pixelsPerPointX;
  const float py = static_cast<float>(y) * g.pixelsPerPointY + 0.5f * g.pixelsPerPointY;
  return Vector2(px, static_cast<float>(g.pixelHeight) - py);
}

void Post(InputSystem& input, InputEventKind kind, int code = 0, Vector2 position = {}) {
  InputEvent e;
  e.kind = kind;
  e.frame = input.nextFrame();
  e.code = code;
  e.position = position;
  input.Post(e);
}

// Fingers of the touch screen: SDL's ids are large and arbitrary; they are kept from 1 up.
constexpr int kMaxTouchFingers = 10;
SDL_FingerID gFingerIds[kMaxTouchFingers];
bool gFingerUsed[kMaxTouchFingers];

// Looks for a known id first, so a repeated down reuses its slot; only then does `create` claim
// the lowest free one. An eleventh finger gets -1, and its later motion and up find no slot
// either, so they are dropped too.
int TouchSlot(SDL_FingerID id, bool create) {
  for (int i = 0; i < kMaxTouchFingers; ++i)
    if (gFingerUsed[i] && gFingerIds[i] == id) return i;
  if (!create) return -1;
  for (int i = 0; i < kMaxTouchFingers; ++i)
    if (!gFingerUsed[i]) {
      gFingerUsed[i] = true;
      gFingerIds[i] = id;
      return i;
    }
  return -1;
}

}  // namespace

bool WindowInput::Translate(const SDL_Event& event, const WindowGeometry& g, InputSystem& input) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;  // the touch events say it better
      const Vector2 p = FromPoints(g, event.motion.x, event.motion.y);
      if (event.motion.state & SDL_BUTTON_LMASK) Post(input, InputEventKind::FingerMove, 0, p);
      else Post(input, InputEventKind::MouseMove, 0, p);
      return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also makes mouse events out of touches; let through, they would press finger 0 beside
      // the real finger.
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      const Vector2 p = FromPoints(g, event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT) {
        if (down) Post(input, InputEventKind::FingerDown, 0, p);
        else {
          // FingerUp is posted without a position, so the move to the release point has to go
          // first.
          Post(input, InputEventKind::FingerMove, 0, p);
          Post(input, InputEventKind::FingerUp, 0);
        }
        return true;
      }
      const int button = event.button.button == SDL_BUTTON_RIGHT ? 1 : event.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      if (button < 0) return true;
      Post(input, InputEventKind::MouseMove, 0, p);
      Post(input, down ? InputEventKind::MouseDown : InputEventKind::MouseUp, button);
      return true;
    }
    case SDL_MOUSEWHEEL: {
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      // The position field carries the scroll amounts here, not a place on the screen.
      Post(input, InputEventKind::MouseScroll, 0,
           Vector2(static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip));
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int slot = TouchSlot(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (slot < 0) return true;
      // SDL gives touch positions as fractions from the top left: y = 0.25 at a height of 1000
      // becomes 750.
      const Vector2 p(event.tfinger.x * static_cast<float>(g.pixelWidth),
                      (1.0f - event.tfinger.y) * static_cast<float>(g.pixelHeight));
      const int finger = slot + 1;
      if (event.type == SDL_FINGERDOWN) Post(input, InputEventKind::FingerDown, finger, p);
      else if (event.type == SDL_FINGERMOTION) Post(input, InputEventKind::FingerMove, finger, p);
      else {
        Post(input, InputEventKind::FingerMove, finger, p);
        Post(input, InputEventKind::FingerUp, finger);
        // Without this, ten touches would use up the table for good.
        gFingerUsed[slot] = false;
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return true;
      const KeyCode key = KeyFor(event.key.keysym.sym);
      if (key == KeyCode::None) return true;
      Post(input, event.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp, static_cast<int>(key));
      return true;
    }
    case SDL_TEXTINPUT: {
      // What the keyboard layout typed, one character an event, in the frame the keys came in.
      const std::string_view typed(event.text.text);
      // Steps by the decoded length: "aé" is three bytes and posts two events, 97 and 233.
      for (std::size_t at = 0; at < typed.size();) {
        const utf8::Decoded c = utf8::Decode(typed, at);
        at += c.length;
        Post(input, InputEventKind::Text, static_cast<int>(c.codePoint));
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
