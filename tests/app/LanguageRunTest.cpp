// The app's language from the device on a first launch, from the save afterwards, and the
// return to the main menu after a change.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "TestLocale.h"
#include "app/ScriptRunner.h"
#include "engine/ui/RichTextLabel.h"
#include "frame/popups/PopupBasicPrefab.h"
#include "services/localization/LocalizationManager.h"

namespace {

// Launches the app under a chosen device locale and checks which language it speaks. The first
// test gives each locale an empty data folder and reads two language names off a popup. The second
// launches twice on one folder, so the second launch has only the save to go by, then changes the
// language from the hub. A launch is ended by resetting input_ and then engine_.
class LanguageRunTest : public AppFixture {
 protected:
  // Runs the script lines; the open basic popup's heading and description texts.
  std::pair<std::string, std::string> PopupTexts(const std::string& lines) {
    std::string error;
    auto script = zorbel::ParseScript("languages", lines, &error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    zorbel::ScriptRunner runner(*engine_);
    EXPECT_EQ(runner.Run(*script), 0) << runner.failure();
    std::vector<OmrikVault::PopupBasicPrefab*> popups;
    engine_->FindObjectsOfType(popups, false);
    for (auto* popup : popups)
      if (popup->IsOpen()) return {popup->TextHeading->text(), popup->TextDescription->text()};
    ADD_FAILURE() << "no open popup";
    return {};
  }
};

TEST_F(LanguageRunTest, TheDeviceLanguageNamesTheLanguagesInItsOwnWords) {
  struct Case {
    const char* lang;
    const char* logged;
    const char* german;
    const char* japanese;
  };
  const Case cases[] = {
      {"fr_FR.UTF-8", "French", "Allemand", "Japonais"},
      {"ja_JP.UTF-8", "Japanese", "ドイツご", "にほんご"},
  };
  for (const Case& c : cases) {
    Locale locale(c.lang);
    // Without an empty folder the Japanese pass would find the save of the French one and start in
    // French.
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    log_.Clear();
    LaunchToMainMenu();
    EXPECT_TRUE(log_.Contains(std::string("Localization: Set language to: ") + c.logged));
    // The first key ends up as the heading and the second as the description, so under fr_FR the
    // pair reads Allemand, Japonais.
    auto [header, body] = PopupTexts("popup PopupBasic 1 BookmarkMenu_DE_German BookmarkMenu_JP_Japanese\nwait 1\n");
    EXPECT_EQ(header, c.german) << c.lang;
    EXPECT_EQ(body, c.japanese) << c.lang;
    input_.reset();
    engine_.reset();
  }
}

TEST_F(LanguageRunTest, AFrenchSaveStaysFrenchWithoutALocaleAndAChangeGoesBackToTheMainMenu) {
  {
    Locale french("fr_FR.UTF-8");
    LaunchToMainMenu();
    // The app ends but dataDir_ stays, which hands the French save to the next launch.
    input_.reset();
    engine_.reset();
  }
  Locale none(nullptr);
  log_.Clear();
  LaunchToMainMenu();
  auto* loc = OmrikVault::LocalizationManager::Get();
  ASSERT_NE(loc, nullptr);
  EXPECT_EQ(loc->AppLanguage(), eLanguage::French);
  EXPECT_EQ(loc->RequestText("Popup_Close"), "Fermer");

  // Leaving the main menu first makes the final context check prove a move back to it.
  Contexts().ChangeContext(GameContextId::Hub, true);
  engine_->StepSeconds(3);
  log_.Clear();
  loc->ChangeLanguage(eLanguage::Spanish, false);
  EXPECT_TRUE(log_.Contains("Will cancel all previous notifications so we can reschedule"));
  engine_->StepSeconds(3);
  EXPECT_EQ(Contexts().CurrentContextId(), GameContextId::MainMenu);
  EXPECT_EQ(loc->RequestText("Popup_Close"), "Cerrar");
}

}  // namespace
