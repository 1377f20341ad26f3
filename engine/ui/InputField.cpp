/*
 * Keeps a line of text and the keyboard focus that feeds it. Changes to the text pass through Set,
 * which cleans it, refreshes the visible components and raises the event. Focus is held twice, in
 * focused_ and in the shared FocusSlot; ActivateInputField and EndEdit change both together.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

Handle<InputField>& FocusSlot() {
  static Handle<InputField> focused;
  return focused;
}

std::int64_t FrameNow() {
  Engine* e = Engine::Current();
  return e ? e->time().frameCount : 0;
}

// The text with control characters left out and cut at the limit, whole characters only.
std::string Cleaned(std::string_view text, int limit) {
  std::string out;
  int count = 0;
  for (std::size_t at = 0; at < text.size();) {
    const utf8::Decoded c = utf8::Decode(text, at);
    at += c.length;
    if (c.codePoint < 0x20 || c.codePoint == 0x7F) continue;
    if (limit > 0 && count >= limit) break;
    utf8::Append(out, c.codePoint);
    ++count;
  }
  return out;
}

}  // namespace

InputField* InputField::Focused() { return FocusSlot().Get(); }

void InputField::SetText(std::string_view text) { Set(text, true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Set(text, false); }

void InputField::SetCharacterLimit(int limit) {
  limit_ = limit < 0 ? 0 : limit;
  Set(text_, true);
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  Show();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  Show();
}

void InputField::Set(std::string_view text, bool notify) {
  std::string cleaned = Cleaned(text, limit_);
  // Typing at a full limit, or control characters alone, ends here without an event.
  if (cleaned == text_) return;
  text_ = std::move(cleaned);
  Show();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (Text* t = textComponent_.Get()) t->SetText(text_);
  if (Graphic* p = placeholder_.Get()) p->gameObject().SetActive(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || focused_) return;
  // The previous holder finishes first, so its onEndEdit runs before this input takes the slot.
  if (InputField* other = Focused(); other && other != this) other->EndEdit(false);
  focused_ = true;
  focusFrame_ = FrameNow();
  FocusSlot() = this;
}

void InputField::DeactivateInputField() {
  if (focused_) EndEdit(false);
}

void InputField::EndEdit(bool submit) {
  // Focus is given up before the events, so a listener may activate this or another input again.
  focused_ = false;
  if (FocusSlot().Get() == this) FocusSlot() = nullptr;
  if (submit) onSubmit.Invoke(text_);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_ || FrameNow() <= focusFrame_) return;
  const std::string& typed = Input::inputString();
  if (!typed.empty()) Set(text_ + typed, true);
  // Runs after the append, so a character typed in the same frame is the one removed.
  if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
    std::size_t last = 0;
    // UTF-8 characters vary in length, so the walk from the start finds where the last one begins:
    // a one-byte letter followed by a two-byte one gives last = 1, and the first letter stays.
    for (std::size_t at = 0; at < text_.size(); at += utf8::Decode(text_, at).length) last = at;
    Set(std::string_view(text_).substr(0, last), true);
  }
  if (Input::GetKeyDown(KeyCode::Return)) EndEdit(true);
  else if (Input::GetKeyDown(KeyCode::Escape)) EndEdit(false);
}

}  // namespace engine
