/*
 * Drives buttons, toggles, toggle groups, sliders and dropdowns the way a player or game code
 * would, and checks their state, their look and the events they raise. Pointer input is injected
 * at a place given relative to the centre, and an engine step then delivers it to the control
 * there. Listeners record what they receive, so the tests also catch events that are missing,
 * repeated or raised by a silent setter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "UiFixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// TEST_F names its suite after the fixture class, so this empty class gives these tests their own
// suite, and SliderTest a base to build on.
class ControlsTest : public UiFixture {};

TEST_F(ControlsTest, RemoveAllListenersKeepsTheSceneBoundOnes) {
  Button* button = Box("Button", nullptr, {0, 0}, {100, 100})->gameObject().AddComponent<Button>();
  std::vector<const char*> calls;
  button->onClick.AddPersistentListener([&] { calls.push_back("scene"); }, "OnClickPlay");
  // The token identifies this one listener, so it can be removed later without disturbing the
  // others.
  EventToken token = button->onClick.AddListener([&] { calls.push_back("code1"); });
  button->onClick.AddListener([&] { calls.push_back("code2"); });

  Tap(AtCentre());
  EXPECT_EQ(calls, (std::vector<const char*>{"scene", "code1", "code2"}));

  calls.clear();
  EXPECT_TRUE(button->onClick.RemoveListener(token));
  Tap(AtCentre());
  EXPECT_EQ(calls, (std::vector<const char*>{"scene", "code2"}));

  calls.clear();
  button->onClick.RemoveAllListeners();
  Tap(AtCentre());
  EXPECT_EQ(calls, (std::vector<const char*>{"scene"}));
  // The persistent listener stays registered under its method name as well as being called, so
  // both can still be read after the removal.
  EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1);
  EXPECT_EQ(button->onClick.GetPersistentMethodName(0), "OnClickPlay");
}

TEST_F(ControlsTest, ButtonThatCannotBeUsedRaisesNothing) {
  RectTransform* rt = Box("Button", nullptr, {0, 0}, {100, 100});
  Button* button = rt->gameObject().AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  button->SetInteractable(false);
  Tap(AtCentre());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);

  button->SetInteractable(true);
  // The button itself is interactable again here. The group on the canvas has to be enough to
  // block it.
  auto* group = canvasRect->gameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap(AtCentre());
  // Press is called without a pointer, so the group has to be respected there too and not just
  // when finding what was tapped.
  button->Press();
  EXPECT_EQ(clicks, 0);

  group->SetInteractable(true);
  Tap(AtCentre());
  // The count is 1 in total, so the earlier blocked taps were dropped, not held back until the
  // button became usable.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, StatesTintOrSwapTheTargetImage) {
  RectTransform* rt = Box("Button", nullptr, {0, 0}, {100, 100});
  Image* image = rt->gameObject().GetComponent<Image>();
  auto normal = Sprite::Create("normal", Vector2(10, 10));
  auto pressed = Sprite::Create("pressed", Vector2(10, 10));
  image->SetSprite(normal);
  Button* button = rt->gameObject().AddComponent<Button>();
  // The button picked up the image on its own object without being told. The tint and sprite
  // checks below depend on that.
  ASSERT_EQ(button->targetGraphic(), image);

  ColorBlock colors;
  colors.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
  button->SetColors(colors);
  events->InjectPointerDown(0, AtCentre());
  // Injected input takes effect during a step, so the state is checked after one.
  engine.Step();
  EXPECT_EQ(image->tint(), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(image->color(), Color::white);  // the graphic's own colour is left alone
  events->InjectPointerUp(0, AtCentre());
  engine.Step();
  EXPECT_EQ(image->tint(), Color::white);

  button->SetTransition(Selectable::Transition::SpriteSwap);
  SpriteState states;
  states.pressedSprite = pressed;
  button->SetSpriteState(states);
  events->InjectPointerDown(0, AtCentre());
  engine.Step();
  // The swap shows through activeSprite while the assigned sprite stays as it was, which is how
  // the release can return to the normal one.
  EXPECT_EQ(image->activeSprite(), pressed);
  EXPECT_EQ(image->sprite(), normal);
  events->InjectPointerUp(0, AtCentre());
  engine.Step();
  EXPECT_EQ(image->activeSprite(), normal);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndCanBeSetSilently) {
  RectTransform* rt = Box("Toggle", nullptr, {0, 0}, {100, 100});
  Toggle* toggle = rt->gameObject().AddComponent<Toggle>();
  Image* check = Box("Checkmark", rt, {0, 0}, {50, 50})->gameObject().GetComponent<Image>();
  toggle->SetGraphic(check);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

  // The toggle starts off, and giving it a graphic applies that state at once by making the
  // graphic transparent.
  EXPECT_EQ(check->tint().a, 0);
  Tap(AtCentre());
  EXPECT_TRUE(toggle->isOn());
  EXPECT_EQ(check->tint().a, 1);
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_EQ(check->tint().a, 0);
  toggle->SetIsOn(false);  // no change, no event
  toggle->SetIsOn(true);
  // The two entries come from the tap and the last SetIsOn(true). The silent change and the call
  // that changed nothing add none.
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
}

TEST_F(ControlsTest, GroupKeepsExactlyOneToggleOn) {
  auto* group = canvasRect->gameObject().AddComponent<ToggleGroup>();
  Toggle* a = Box("A", nullptr, {-100, 0}, {50, 50})->gameObject().AddComponent<Toggle>();
  Toggle* b = Box("B", nullptr, {100, 0}, {50, 50})->gameObject().AddComponent<Toggle>();
  a->SetGroup(group);
  b->SetGroup(group);
  engine.Step();  // the group starts: the first toggle goes on
  EXPECT_TRUE(a->isOn());
  int bChanges = 0, aOff = 0;
  // Both listeners are added after the step, so the group's own first switch-on is not counted.
  // The one on b counts changes either way, the one on a just the times it goes off.
  b->onValueChanged.AddListener([&](bool) { ++bChanges; });
  a->onValueChanged.AddListener([&](bool on) { aOff += on ? 0 : 1; });

  Tap(AtCentre(100, 0));
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  EXPECT_EQ(bChanges, 1);
  // Turning b on makes the group turn a off, and a reports that through its own event.
  EXPECT_EQ(aOff, 1);

  Tap(AtCentre(100, 0));  // the one that is on cannot be switched off
  EXPECT_TRUE(b->isOn());
  // The refused tap raises no event at all, not an off followed by an on.
  EXPECT_EQ(bChanges, 1);

  // With switching off allowed, the group may have no toggle on, and GetFirstActiveToggle then
  // returns null.
  group->SetAllowSwitchOff(true);
  Tap(AtCentre(100, 0));
  EXPECT_FALSE(b->isOn());
  EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
}

class SliderTest : public ControlsTest {
 protected:
  SliderTest() {
    RectTransform* rt = Box("Slider", nullptr, {0, 0}, {200, 20});
    slider = rt->gameObject().AddComponent<Slider>();
    fill = RectTransform::CreateObject("Fill", rt);
    slider->SetFillRect(fill);
    // Added last, so changes made while the slider is being set up are not recorded in seen.
    slider->onValueChanged.AddListener([this](float v) { seen.push_back(v); });
  }
  Slider* slider;
  RectTransform* fill;
  std::vector<float> seen;
};

TEST_F(SliderTest, SetWithoutNotifyRaisesNothingAndLaterSetsDo) {
  slider->SetValueWithoutNotify(0.25f);
  EXPECT_EQ(slider->value(), 0.25f);
  EXPECT_TRUE(seen.empty());
  // The fill follows the value through its right anchor, even on a silent set: 0.25 in the range 0
  // to 1 puts the anchor at a quarter of the parent's width.
  EXPECT_EQ(fill->anchorMax().x, 0.25f);
  slider->SetValue(0.25f);  // unchanged
  EXPECT_TRUE(seen.empty());
  slider->SetValue(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{0.5f}));
}

TEST_F(SliderTest, ValuesAreClampedAndRoundedToTheSettings) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // The last case fixes how halves round below zero: -7.5 must become -8, where floor(x + 0.5)
  // would give -7.
  const Case cases[] = {
      {0, 1, false, 1.5f, 1},  {0, 1, false, -2, 0},   {0, 10, true, 3.4f, 3},
      {0, 10, true, 3.6f, 4},  {5, 10, false, 7, 7},   {-10, -5, true, -7.5f, -8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
    // The cases share one slider, so the range and rounding are set anew before the value. The
    // value left by the previous case may be moved by these calls.
    slider->SetMinValue(c.min);
    slider->SetMaxValue(c.max);
    slider->SetWholeNumbers(c.whole);
    slider->SetValueWithoutNotify(c.set);
    EXPECT_EQ(slider->value(), c.expected);
  }
  // Narrowing the range pulls the value in, and says so.
  slider->SetMinValue(0);
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(false);
  slider->SetValueWithoutNotify(8);
  // The range setters above can move the value and raise events of their own, so the record is
  // emptied just before the call under test.
  seen.clear();
  slider->SetMaxValue(6);
  EXPECT_EQ(slider->value(), 6);
  EXPECT_EQ(seen, (std::vector<float>{6}));
}

TEST_F(SliderTest, PressAndDragAlongTheTrackSetTheValue) {
  slider->SetMaxValue(100);
  slider->SetWholeNumbers(true);
  events->InjectPointerDown(0, AtCentre(50, 0));  // three quarters along
  engine.Step();
  // The track is 200 wide around the centre, so x = 50 is (50 + 100) / 200 = 0.75 of the way, or
  // 75 of 100.
  EXPECT_EQ(slider->value(), 75);
  events->InjectPointerMove(0, AtCentre(-150, 5));  // past the left end
  engine.Step();
  // x = -150 would be -0.25 of the way and is clamped to 0. The pointer has left the slider's box
  // by then, but the drag begun on it goes on.
  EXPECT_EQ(slider->value(), 0);
  events->InjectPointerUp(0, AtCentre(-150, 5));
  engine.Step();
  // Releasing at the same place raises no further event.
  EXPECT_EQ(seen, (std::vector<float>{75, 0}));
}

TEST_F(ControlsTest, DropdownShowsTheChoiceAndListsOptions) {
  RectTransform* rt = Box("Dropdown", nullptr, {0, 200}, {200, 40});
  auto* dropdown = rt->gameObject().AddComponent<Dropdown>();
  Text* caption = RectTransform::CreateObject("Label", rt)->gameObject().AddComponent<Text>();
  dropdown->SetCaptionText(caption);
  RectTransform* list = Box("Template", rt, {0, -150}, {200, 200});
  RectTransform::CreateObject("Content", list)->SetAnchors(Vector2(0, 0), Vector2(1, 1));
  dropdown->SetTemplate(list);
  dropdown->AddOptions({"Red", "Green", "Blue"});
  engine.Step();
  EXPECT_EQ(caption->text(), "Red");
  // The template serves as the model for the list and must be hidden while the dropdown is closed.
  EXPECT_FALSE(list->gameObject().activeSelf());

  std::vector<int> seen;
  dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
  dropdown->SetValueWithoutNotify(2);
  EXPECT_EQ(caption->text(), "Blue");
  EXPECT_TRUE(seen.empty());

  Tap(AtCentre(0, 200));
  ASSERT_TRUE(dropdown->IsExpanded());
  ASSERT_EQ(dropdown->ItemCount(), 3);
  // The open list marks the current choice, index 2, even though that was set silently.
  EXPECT_TRUE(dropdown->GetItem(2)->isOn());
  // Switching an item on is the same as choosing it: the value and caption change and the list
  // closes.
  dropdown->GetItem(1)->SetIsOn(true);
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(caption->text(), "Green");
  EXPECT_FALSE(dropdown->IsExpanded());
  // The single entry shows that opening the list, with its item 2 already on, did not count as a
  // choice.
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

}  // namespace
