/*
 * Drives the language popup from building to closing and checks its rows, labels, marks and the
 * moment a new choice takes effect. The fixture points the host hooks of LocalizationManager at
 * its own fields, so the tests read the saved language and the returns to the main menu as plain
 * values. A button's ChangeLanguage moves the selection, while the popup's ChangeLanguage confirms
 * it and starts the close. The new language is therefore checked after StepPastClose.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frame/localization/LanguagePopupTemplate.h"
#include "frame/localization/PopupContent_ChangeLanguage.h"
#include "frame/popups/PopupWorld.h"

namespace {

using OmrikVault::LocalizationManager;
using OmrikVault::PopupContent_ChangeLanguage;
using OmrikVault::PopupContent_ChangeLanguage_Button;

class LanguagePopupTest : public popuptest::PopupWorld {
 protected:
  LanguagePopupTest() {
    OmrikVault::RegisterLanguagePopupTemplate();
    auto& host = LocalizationManager::host();
    // The hooks capture this fixture, so they must not outlive it; the destructor replaces the
    // host with an empty one.
    host.savedLanguage = [this] { return saved; };
    host.saveLanguageChoice = [this](eLanguage l) { saved = l; };
    host.returnToMainMenu = [this] { ++mainMenuReturns; };
    loc->SetUpLanguage(eLanguage::French);
    loc->mMainDictionary = {{"BookmarkMenu_DE_German", "Allemand"}, {"BookmarkMenu_FR_French", "Français"}};
  }
  ~LanguagePopupTest() override { LocalizationManager::host() = {}; }

  // Registers the template, loads it, shows it and runs one frame. The icons are captured by value
  // because the builder is stored in the catalog and runs later. A failed load is recorded here
  // and gives null, so callers assert on the result before using it.
  PopupContent_ChangeLanguage* Open(std::vector<PopupContent_ChangeLanguage::LanguageIcon> icons = {}) {
    // The screen's own copy of the popup, authored with its icons.
    engine::TemplateCatalog::Register("PopUps/TestLanguages", [icons](engine::GameObject& root) {
      OmrikVault::BuildLanguagePopup(root);
      root.GetComponent<PopupContent_ChangeLanguage>()->LanguageIcons = icons;
    });
    auto* popup = dynamic_cast<PopupContent_ChangeLanguage*>(manager->LoadPopUp("TestLanguages"));
    EXPECT_NE(popup, nullptr);
    if (!popup) return nullptr;
    popup->Show();
    engine.Step();
    return popup;
  }
  // Null when no live button carries the language. The tests dereference the result directly, so
  // they ask for languages that are on offer.
  PopupContent_ChangeLanguage_Button* ButtonOf(PopupContent_ChangeLanguage& popup, eLanguage language) {
    for (const auto& b : popup.Buttons)
      if (b.Get() && b.Get()->Language == language) return b.Get();
    return nullptr;
  }

  eLanguage saved = eLanguage::French;
  int mainMenuReturns = 0;
};

// Eleven buttons at three to a row fill three rows and leave two for the fourth, hence 3, 3, 3, 2.
TEST_F(LanguagePopupTest, ElevenLanguagesMakeRowsOfThreeInTheOfferedOrder) {
  auto flag = engine::Sprite::Create("FlagFR", {8, 8});
  PopupContent_ChangeLanguage* popup = Open({{"fr-FR", flag}});
  ASSERT_NE(popup, nullptr);
  std::vector<std::size_t> perRow;
  for (const auto& row : popup->Rows()) perRow.push_back(row.Get()->transform().childCount());
  EXPECT_EQ(perRow, (std::vector<std::size_t>{3, 3, 3, 2}));
  ASSERT_EQ(popup->Buttons.size(), 11u);
  for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(popup->Buttons[i].Get()->Language, loc->SupportedLanguages[i]);

  PopupContent_ChangeLanguage_Button* french = ButtonOf(*popup, eLanguage::French);
  PopupContent_ChangeLanguage_Button* german = ButtonOf(*popup, eLanguage::German);
  EXPECT_EQ(french->Icon->sprite(), flag);
  EXPECT_EQ(german->Icon->sprite(), nullptr) << "no icon entry: no icon";
  EXPECT_TRUE(french->IsRingShown()) << "the current language starts marked";
  EXPECT_EQ(german->LocLabelScript->TextID, "BookmarkMenu_DE_German");
  // The text ID is set as soon as the popup is open, while the translated text is read after a
  // further frame.
  engine.Step();
  EXPECT_EQ(german->LocLabelScript->text()->text(), "Allemand");
  EXPECT_EQ(ButtonOf(*popup, eLanguage::ChineseTraditional)->LocLabelScript->TextID, "BookmarkMenu_TW_ChineseTraditional");
}

TEST_F(LanguagePopupTest, TheLastPressedLanguageIsChangedToOnceThePopupHasClosed) {
  PopupContent_ChangeLanguage* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Two presses before confirming: German must replace Italian as the selection and also take over
  // the ring, which leaves exactly one ring among the buttons.
  ButtonOf(*popup, eLanguage::Italian)->ChangeLanguage();
  ButtonOf(*popup, eLanguage::German)->ChangeLanguage();
  EXPECT_EQ(popup->GetCurrentSelectedLanguage(), eLanguage::German);
  int rings = 0;
  for (const auto& b : popup->Buttons) rings += b.Get()->IsRingShown() ? 1 : 0;
  EXPECT_EQ(rings, 1);
  EXPECT_TRUE(ButtonOf(*popup, eLanguage::German)->IsRingShown());

  popup->ChangeLanguage();
  EXPECT_EQ(loc->AppLanguage(), eLanguage::French) << "nothing changes before the popup has closed";
  StepPastClose();
  EXPECT_EQ(loc->AppLanguage(), eLanguage::German);
  EXPECT_EQ(saved, eLanguage::German);
  EXPECT_EQ(mainMenuReturns, 1);
}

TEST_F(LanguagePopupTest, ConfirmingTheCurrentLanguageOnlyCloses) {
  PopupContent_ChangeLanguage* popup = Open();
  ASSERT_NE(popup, nullptr);
  // French is already the app language, so this confirms a choice that changes nothing. The main
  // menu counter staying at 0 tells a plain close from a real change, which would raise it to 1.
  ButtonOf(*popup, eLanguage::French)->ChangeLanguage();
  popup->ChangeLanguage();
  StepPastClose();
  EXPECT_EQ(mainMenuReturns, 0);
  EXPECT_EQ(loc->AppLanguage(), eLanguage::French);
}

}  // namespace
