/*
 * Types into an input field through the engine's input injector and checks its text, its focus and
 * its submit and end-edit events. Listeners set up in the constructor collect both events in
 * vectors, and Play steps the engine until the queued keys are used up.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/input/InputInjector.h"
#include "engine/input/InputSystem.h"
#include "UiFixture.h"

namespace {

class InputFieldTest : public uitest::UiFixture {
 protected:
  InputFieldTest() {
    field = Box("Name", nullptr, {0, 0}, {300, 50})->gameObject().AddComponent<engine::InputField>();
    field->onSubmit.AddListener([this](const std::string& t) { submits.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    engine.Step();
  }
  // One more step follows once the injector is idle, to give the last input a frame to take
  // effect.
  void Play() {
    while (!input.injector().Idle()) engine.Step();
    engine.Step();
  }

  engine::InputSystem input{engine};
  engine::InputField* field = nullptr;
  std::vector<std::string> submits, ends;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileItHasTheKeyboard) {
  // Typed without focus, this text must vanish rather than wait: the later submit does not contain
  // it.
  input.injector().TypeText("lost");
  Play();
  EXPECT_EQ(field->text(), "");

  Tap(AtCentre());
  EXPECT_TRUE(field->isFocused());
  // The field goes from "Zoë!" to "Zoë" and then to "Zoë🙂".
  input.injector().TypeText("Zoë\t!");
  input.injector().PressKey(engine::KeyCode::Backspace);
  input.injector().TypeText("🙂");
  input.injector().PressKey(engine::KeyCode::Return);
  Play();
  // The tab is left out, Backspace takes the whole last character, Return submits and lets go.
  EXPECT_EQ(submits, (std::vector<std::string>{"Zoë🙂"}));
  EXPECT_EQ(ends, submits);
  EXPECT_FALSE(field->isFocused());

  field->ActivateInputField();
  engine.Step();
  input.injector().PressKey(engine::KeyCode::Escape);
  Play();
  EXPECT_EQ(submits.size(), 1u) << "Escape ends the edit without submitting";
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytesAndOneInputHasTheKeyboard) {
  field->SetCharacterLimit(3);
  // Each of these letters takes two bytes in UTF-8, so three characters are six bytes; a limit of
  // three bytes would cut the second letter in half.
  field->SetText("ÅÄÖÜ");
  EXPECT_EQ(field->text(), "ÅÄÖ");
  auto* other = Box("Other", nullptr, {0, 100}, {300, 50})->gameObject().AddComponent<engine::InputField>();
  field->ActivateInputField();
  other->ActivateInputField();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(engine::InputField::Focused(), other);
  other->gameObject().SetActive(false);
  EXPECT_EQ(engine::InputField::Focused(), nullptr);
}

}  // namespace
