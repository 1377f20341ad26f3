#pragma once
// A one-line text input. A click on it (or ActivateInputField) gives it the keyboard: from the next
// frame on, the characters typed each frame (Input::inputString, the window's keyboard layout or a
// script's typing) are appended, Backspace takes the last character away, Return submits
// (onSubmit, then onEndEdit) and gives the keyboard back, Escape gives it back unsubmitted
// (onEndEdit only). One input has the keyboard at a time. Control characters are never taken in,
// and the text stops at characterLimit characters (0: no limit). The text component shows the
// text; the placeholder shows while it is empty. Every change raises onValueChanged.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  using TextEvent = UIEvent<const std::string&>;

  TextEvent onValueChanged;
  TextEvent onSubmit;
  TextEvent onEndEdit;

  void Update() override;
  void OnDisable() override;

  const std::string& text() const { return text_; }
  // Sets the text (cut at the limit) and raises onValueChanged when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);
  int characterLimit() const { return limit_; }
  void SetCharacterLimit(int limit);

  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* t);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* g);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // The input that has the keyboard, or null.
  static InputField* Focused();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void Set(std::string_view text, bool notify);
  void Show();
  void EndEdit(bool submit);

  std::string text_;
  int limit_ = 0;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  bool focused_ = false;
  std::int64_t focusFrame_ = -1;  // typing counts from the frame after the click
};

}  // namespace engine
