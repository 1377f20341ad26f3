// The generic popup bodies: texts, pictures and flairs from the descriptor, the row of buttons
// and what a button click does.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/popups/PopupBasicPrefab.h"
#include "frame/popups/PopupEmptyPrefab.h"
#include "frame/popups/PopupWithImageOnLeftTextOnRightPrefab.h"
#include "frame/popups/PopupWorld.h"

using namespace OmrikVault;
using popuptest::Journal;
using popuptest::PopupWorld;

namespace {

class GenericPopupBodyTest : public PopupWorld {
 protected:
  // Destroyed objects remain children until the end of the frame, so they are skipped here;
  // otherwise a test could pick up a button that is about to go.
  std::vector<engine::Button*> Buttons(PopupBasicPrefab& popup) {
    std::vector<engine::Button*> out;
    for (engine::Transform* child : popup.ButtonsArea->transform().children())
      if (!child->gameObject().IsDestroyed()) out.push_back(child->gameObject().GetComponent<engine::Button>());
    return out;
  }
  // Button0, Button1 and so on. The names also serve as text IDs, and the layout tests do not
  // depend on how they are translated.
  static std::vector<std::string> Labels(int n) {
    std::vector<std::string> labels;
    for (int i = 0; i < n; ++i) labels.push_back("Button" + std::to_string(i));
    return labels;
  }
};

// Expected centres of the buttons from left to right, and the width they should end up with. The
// number of entries in x must equal the number of buttons.
struct LayoutCase {
  int buttons;
  std::vector<float> x;  // in an 800 wide area, with 240 wide buttons
  float width = 240;     // what a button keeps
};

// Makes GoogleTest name the case by its button count in failure messages.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.buttons << " buttons"; }

class ButtonLayoutTest : public GenericPopupBodyTest, public ::testing::WithParamInterface<LayoutCase> {};

// Side by side within the area, none touching another: four buttons used to overlap by 40 and
// run 40 past the area's edge.
TEST_P(ButtonLayoutTest, ButtonsSitWhereTheFormulaPutsThem) {
  const LayoutCase& c = GetParam();
  auto* popup = manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", PopupCanvas::BasicDescriptor("H", "D", Labels(c.buttons)),
                                                     false);
  ASSERT_NE(popup, nullptr);
  // The expected positions are worked out for this width, so the test stops here if the template's
  // area changes, instead of reporting every position as wrong.
  ASSERT_FLOAT_EQ(popup->ButtonsArea->size().x, 800);
  std::vector<engine::Button*> buttons = Buttons(*popup);
  // Fatal on purpose: the loop uses the button index to read c.x, which would run past its end if
  // there were more buttons than expected.
  ASSERT_EQ(buttons.size(), c.x.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    engine::RectTransform& rect = engine::RectTransform::Ensure(buttons[i]->gameObject());
    EXPECT_FLOAT_EQ(rect.size().x, c.width);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().x, c.x[i]) << "button " << i;
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 0);
  }
}

// Two buttons sit 120 either side of 400, so their edges touch at the middle. Three are about 267
// apart and keep their 240. Four have just 200 each, so they shrink to 200 - 24 = 176: the first
// ends at 100 + 88 = 188 and the second begins at 300 - 88 = 212, leaving a gap of 24.
INSTANTIATE_TEST_SUITE_P(Counts, ButtonLayoutTest,
                         ::testing::Values(LayoutCase{1, {400}},                       // the middle
                                           LayoutCase{2, {280, 520}},                  // meeting at the middle
                                           LayoutCase{3, {400.0f / 3, 400, 2000.0f / 3}},  // W/3 * (i + 1/2)
                                           LayoutCase{4, {100, 300, 500, 700}, 176}));    // narrowed to W/4 - 24

TEST_F(GenericPopupBodyTest, InitialiseReplacesTheButtonsItMadeBefore) {
  auto* popup = manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", PopupCanvas::BasicDescriptor("H", "D", Labels(3)), false);
  popup->Initialize(PopupCanvas::BasicDescriptor("H", "D", Labels(1)));
  // The three old buttons are freed at the end of the frame, and childCount counts raw children,
  // so without this step they could still be included.
  engine.Step();
  EXPECT_EQ(popup->ButtonsArea->transform().childCount(), 1);
}

TEST_F(GenericPopupBodyTest, AClickRunsTheBoundCallbackThenHidesThePopup) {
  Journal journal;
  PopupTypes::PopupBasic options = PopupCanvas::BasicDescriptor("H", "D", Labels(2));
  // The callback is bound to the second button alone, so pressing that one also shows that a click
  // reaches the entry at its own index.
  options.Buttons[1].Callback.AddPersistentListener([&] { journal.Add("callback"); }, "Chosen");
  auto* popup = manager->LoadPopUp<PopupBasicPrefab>("PopupGeneric", options, false);
  // The popup is loaded with false and readied by hand below, which leaves room to attach the
  // close callback before it is shown.
  popup->AddCallbackWhenPopupCloses([&] { journal.Add("closed"); });
  manager->ReadyUpPopUp(popup);
  engine.Step();

  Buttons(*popup)[1]->Press();
  // Right after the press the bound callback has run and the popup is closing, but the close
  // callback has to wait until the close is over. The journal keeps the order of the two.
  EXPECT_EQ(journal.lines, std::vector<std::string>{"callback"});
  EXPECT_TRUE(popup->IsClosing());
  StepPastClose();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"callback", "closed"}));
}

TEST_F(GenericPopupBodyTest, TextsPicturesAndFlairsComeFromTheDescriptor) {
  loc->mMainDictionary = {{"Hello_Id", "Hello!"}, {"Ok_Id", "Fine"}};
  PopupTypes::PopupWithImageOnLeftTextOnRight options;
  // Assigns the basic part of the larger descriptor and leaves its image alone. It must come
  // before the changes to header and button below, as it would overwrite them.
  static_cast<PopupTypes::PopupBasic&>(options) = PopupCanvas::BasicDescriptor("Hello_Id", "Missing_Id", {"Ok_Id"});
  options.Header.Color = engine::Color::red;
  options.Header.FontSize = 61;
  auto pressed = engine::Sprite::Create("Pressed", {10, 10});
  options.Buttons[0].ButtonImagePressed = pressed;
  auto star = engine::Sprite::Create("Star", {20, 20});
  // Position, size and sprite, in that order; the checks on the flair below read them back one by
  // one.
  options.CustomFlair.push_back({{100, 50}, {64, 32}, star});
  auto portrait = engine::Sprite::Create("Portrait", {50, 50});
  options.LeftImage = {{-300, 10}, {200, 220}, portrait};

  auto* popup = manager->LoadPopUp<PopupWithImageOnLeftTextOnRightPrefab>("PopupGeneric_ImageOnLeftTextOnRight", options,
                                                                          false);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TextHeading->text(), "Hello!");
  EXPECT_EQ(popup->TextHeading->color(), engine::Color::red);
  EXPECT_EQ(popup->TextHeading->fontSize(), 61);
  // An ID missing from the dictionary is shown in this marked form instead of leaving the text
  // blank.
  EXPECT_EQ(popup->TextDescription->text(), "[NOTXT: Missing_Id]");

  engine::Button* button = Buttons(*popup)[0];
  EXPECT_EQ(button->GetComponent<engine::Image>()->sprite(), options.Buttons[0].ButtonImage);
  EXPECT_EQ(button->spriteState().pressedSprite, pressed);
  EXPECT_EQ(button->gameObject().GetComponentInChildren<engine::RichTextLabel>(true)->text(), "Fine");

  // A flair is placed under the background image and carries the name of its sprite, which is how
  // it can be found here.
  engine::Transform* flair = popup->BackgroundImage->transform().Find("Star");
  ASSERT_NE(flair, nullptr);
  auto* flairImage = flair->gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(flairImage->sprite(), star);
  EXPECT_EQ(flairImage->rectTransform().anchoredPosition(), engine::Vector2(100, 50));
  EXPECT_EQ(flairImage->rectTransform().size(), engine::Vector2(64, 32));

  EXPECT_EQ(popup->LeftSideImage->sprite(), portrait);
  EXPECT_EQ(popup->LeftSideImage->rectTransform().anchoredPosition(), engine::Vector2(-300, 10));
  EXPECT_EQ(popup->LeftSideImage->rectTransform().size(), engine::Vector2(200, 220));
}

TEST_F(GenericPopupBodyTest, TheCustomContentIsMadeUnderThePanel) {
  // The template gives itself an offset of (40, 40) so that the last check means something: the
  // popup has to move the content back to the panel's origin, and a template already at (0, 0)
  // would pass without that.
  engine::TemplateCatalog::Register("PopUps/Content/Thanks", [](engine::GameObject& root) {
    engine::RectTransform::Ensure(root).SetAnchoredPosition({40, 40});
  });
  PopupTypes::PopupEmpty options;
  options.PopupContentPrefab = "PopUps/Content/Thanks";
  auto* popup = manager->LoadPopUp<PopupEmptyPrefab>("PopupGeneric_Empty", options, false);
  ASSERT_NE(popup, nullptr);
  // In the options this name holds a template path, while on the popup it is a handle to the
  // object made from it.
  engine::GameObject* content = popup->PopupContentPrefab.Get();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->transform().parent(), &popup->Panel->transform());
  EXPECT_EQ(engine::RectTransform::Ensure(*content).anchoredPosition(), engine::Vector2(0, 0));
}

}  // namespace
