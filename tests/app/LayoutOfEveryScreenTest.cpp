// Every registered popup template (the generic ones with one to four buttons) and every screen the
// app builds, in five languages and at two screen sizes, passes the layout check: a screen a
// later change breaks, or a new one that does not fit, fails here with its elements and rules.
#include <map>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "TestLocale.h"
#include "app/ScriptRunner.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/LayoutCheck.h"
#include "frame/popups/PopupManager.h"
#include "storybook/book/Quiremo.h"
#include "storybook/reader/StoryBookManager.h"

namespace {

class LayoutOfEveryScreen : public AppFixture {
 protected:
  void TearDown() override {
    AppFixture::TearDown();
    engine::Screen::Reset();
  }

  // Runs the script lines, then the check; every problem as "where: what".
  void Check(const std::string& at, const std::string& screen, const std::string& lines) {
    const std::string where = at + " " + screen;
    std::string error;
    auto script = zorbel::ParseScript(where, lines, &error);
    ASSERT_TRUE(script) << error;
    zorbel::ScriptRunner runner(*engine_);
    if (runner.Run(*script) != 0) {
      problems_.push_back(where + ": " + runner.failure());
      return;
    }
    CheckNow(where);
  }
  // The check on the frame as it stands.
  void CheckNow(const std::string& where) {
    for (const engine::LayoutProblem& p : engine::CheckLayout()) problems_.push_back(where + ": " + p.Describe());
  }
  void ExpectNoProblems() {
    std::string all;
    for (const std::string& p : problems_) all += p + "\n";
    EXPECT_TRUE(problems_.empty()) << problems_.size() << " problems:\n" << all;
  }

  // Closes every popup of the manager so that the next one is shown at once.
  // Runs `body` in each of five languages at both sizes, each time on a fresh data folder with
  // the app just started to its main menu; `at` names the language and the size.
  template <class Body>
  void InEveryLanguageAndSize(Body&& body) {
    const char* const languages[] = {"en_GB.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8"};
    const engine::Vector2Int sizes[] = {{1024, 768}, {1920, 1080}};
    for (const char* language : languages)
      for (engine::Vector2Int size : sizes) {
        Locale locale(language);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        engine::Screen::SetResolution(size.x, size.y);
        LaunchToMainMenu();
        body(std::string(language).substr(0, 2) + " " + std::to_string(size.x) + "x" + std::to_string(size.y));
        input_.reset();
        engine_.reset();
      }
  }

  void CloseAll() {
    auto* manager = OmrikVault::PopupManager::Get();
    if (!manager) return;
    std::vector<std::string> ids;
    for (const auto& [id, popup] : manager->LoadedPopUps) ids.push_back(id);
    for (const std::string& id : ids) manager->ClearPopup(id);
    manager->PopUpQueue.clear();
    manager->PopUpBeingShown = false;
    engine_->StepSeconds(0.5);
  }

  std::vector<std::string> problems_;
};

// The templates that are parts of popups (rows, buttons, contents) or the bodies the generic
// popups are made of, and so are opened through "popup KIND N".
bool OpenedAsItself(const std::string& path) {
  if (path.rfind("PopUps/", 0) != 0) return false;
  if (path.find('/', 7) != std::string::npos) return false;
  return path.rfind("PopUps/PopupGeneric", 0) != 0;
}

TEST_F(LayoutOfEveryScreen, EveryPopupAndScreenPassesInFiveLanguagesAtTwoSizes) {
  InEveryLanguageAndSize([&](const std::string& at) {
    Check(at, "main menu", "wait 1\n");
    for (const char* kind : {"PopupBasic", "PopupWithInsideImage", "PopupWithImageOnLeftTextOnRight"})
      for (int buttons = 1; buttons <= 4; ++buttons) {
        Check(at, kind, std::string("popup ") + kind + " " + std::to_string(buttons) + "\nwait 1.5\n");
        CloseAll();
      }
    for (const std::string& path : engine::TemplateCatalog::Names()) {
      if (!OpenedAsItself(path)) continue;
      Check(at, path, "open-popup " + path + "\nwait 1.5\n");
      CloseAll();
    }
    // The hub on a first visit: its guidance, then its display after the first touch.
    Check(at, "hub", "context Hub\nwait 11\nexpect popup PopupOnBoardingText\n");
    Check(at, "hub display", "tap 512 200\nwait 1\nexpect object HudParentsCornerButton\n");
    Check(at, "09_ParentsCorner", "context ParentCorner\nwait 3\nexpect object GameLength_Short\n");
    // The sticker games, once their intro has gone.
    const std::pair<const char*, const char*> games[] = {
        {"Sabrae", "StickersGame"}, {"Maxovars", "DressingUpGame"}, {"Sabrae", "CreateAToyGame"}};
    for (auto [realm, game] : games)
      Check(at, game,
            std::string("context Realm ") + realm + "\nwait 3\ncontext Minigame " + game +
                "\nwait 2\ntap 500 300\nwait 6\nexpect scene " + game + "\n");
  });
  ExpectNoProblems();
}

// Every realm book as a child meets it: the contents spread of each realm with a book, and every
// spread of the six newer books (the three older ones have road scripts of their own).
TEST_F(LayoutOfEveryScreen, EveryContentsSpreadAndEveryNewBooksSpreadPassInFiveLanguagesAtTwoSizes) {
  const char* const realms[] = {"Sabrae",   "Ulvenne",  "Zintobo2", "Kestrow4", "Maxovars",
                                "Ulvenne2", "Sarandor", "Orvessa",  "Zamirel"};
  InEveryLanguageAndSize([&](const std::string& at) {
    for (int r = 0; r < static_cast<int>(std::size(realms)); ++r) {
      const std::string realm = realms[r];
      Check(at, realm + " contents", "context Storybook " + realm + "\nwait 3\nexpect scene StoryBook\nexpect spread 1\n");
      if (r < 3) continue;
      OmrikVault::StoryBookManager* reader = OmrikVault::StoryBookManager::Get();
      ASSERT_NE(reader, nullptr);
      OmrikVault::Quiremo& book = *reader->_Book;
      reader->AnimatePreview = false;
      for (int spread = 2; spread <= book.EndFlippingPaper + 1; ++spread) {
        book.SetCurrentPaper(spread);
        engine_->StepFrames(2);
        CheckNow(at + " " + realm + " spread " + std::to_string(spread));
      }
    }
  });
  ExpectNoProblems();
}

}  // namespace
