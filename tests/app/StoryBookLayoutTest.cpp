// Every realm book as a child meets it, in five languages and at two screen
// sizes: the contents spread of each realm with a book, and every spread of the
// books the reader's contents brought in, pass the layout check (texts inside
// their boxes, controls apart, readable contrast, pictures not blown up).
#include <string>
#include <vector>

#include "AppFixture.h"
#include "TestLocale.h"
#include "app/ScriptRunner.h"
#include "engine/core/Screen.h"
#include "engine/math/Vector2Int.h"
#include "engine/ui/LayoutCheck.h"
#include "storybook/book/Quiremo.h"
#include "storybook/reader/StoryBookManager.h"

namespace {

class StoryBookLayout : public AppFixture {
 protected:
  void TearDown() override {
    AppFixture::TearDown();
    engine::Screen::Reset();
  }
  void Run(const std::string& where, const std::string& lines) {
    std::string error;
    auto script = zorbel::ParseScript(where, lines, &error);
    ASSERT_TRUE(script) << error;
    zorbel::ScriptRunner runner(*engine_);
    ASSERT_EQ(runner.Run(*script), 0) << runner.failure();
  }
  void Check(const std::string& where) {
    for (const engine::LayoutProblem& p : engine::CheckLayout()) problems_.push_back(where + ": " + p.Describe());
  }
  std::vector<std::string> problems_;
};

TEST_F(StoryBookLayout, EveryContentsSpreadAndEveryNewBooksSpreadPassInFiveLanguagesAtTwoSizes) {
  const char* const languages[] = {"en_GB.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8", "ru_RU.UTF-8", "ja_JP.UTF-8"};
  const char* const realms[] = {"Sabrae",   "Ulvenne",  "Zintobo2", "Kestrow4", "Maxovars",
                                "Ulvenne2", "Sarandor", "Orvessa",  "Zamirel"};
  const engine::Vector2Int sizes[] = {{1024, 768}, {1920, 1080}};
  for (const char* language : languages)
    for (engine::Vector2Int size : sizes) {
      Locale locale(language);
      std::filesystem::remove_all(dataDir_);
      std::filesystem::create_directories(dataDir_);
      engine::Screen::SetResolution(size.x, size.y);
      LaunchToMainMenu();
      const std::string lang =
          std::string(language).substr(0, 2) + " " + std::to_string(size.x) + "x" + std::to_string(size.y);
      for (int r = 0; r < static_cast<int>(std::size(realms)); ++r) {
        const std::string realm = realms[r];
        Run(lang + " " + realm, "context Storybook " + realm + "\nwait 3\nexpect scene StoryBook\nexpect spread 1\n");
        Check(lang + " " + realm + " contents");
        // The six newer books are walked spread by spread here; the three older ones have their
        // own road scripts.
        if (r < 3) continue;
        OmrikVault::StoryBookManager* reader = OmrikVault::StoryBookManager::Get();
        ASSERT_NE(reader, nullptr);
        OmrikVault::Quiremo& book = *reader->_Book;
        reader->AnimatePreview = false;
        for (int spread = 2; spread <= book.EndFlippingPaper + 1; ++spread) {
          book.SetCurrentPaper(spread);
          engine_->StepFrames(2);
          Check(lang + " " + realm + " spread " + std::to_string(spread));
        }
      }
      input_.reset();
      engine_.reset();
    }
  std::string all;
  for (const std::string& p : problems_) all += p + "\n";
  EXPECT_TRUE(problems_.empty()) << problems_.size() << " problems:\n" << all;
}

}  // namespace
