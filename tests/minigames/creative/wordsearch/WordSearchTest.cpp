// The word search: grid sizes, grid strings, selections along lines in grid order, words read
// backwards, the grids in turn, the grids that cannot be played, and one end per game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Resources.h"
#include "engine/ui/EventSystem.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/save/SerializationResources.h"
#include "minigames/creative/wordsearch/WordSearchController.h"
#include "minigames/creative/wordsearch/WordSearchGameScene.h"
#include "minigames/creative/wordsearch/WordSearchLetter.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameSceneRun.h"

using namespace engine;
using namespace OmrikVault;
namespace fs = std::filesystem;

namespace {

// Six rows of `columns` letters: row r is `rows[r]` padded with Z.
std::string Grid(int columns, std::vector<std::string> rows) {
  std::string grid;
  rows.resize(6);
  for (std::string& row : rows) {
    row.resize(static_cast<std::size_t>(columns), 'Z');
    grid += row + "\n";
  }
  return grid;
}

class WordSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetResolution(1024, 768);
    RegisterWordSearchGameScene();
    root = fs::temp_directory_path() / ("zorbel-wordsearch-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root / "XML");
    previousRoot = Resources::root();
    Resources::SetRoot(root.string());
    sink = Log::AddSink([this](LogLevel level, std::string_view) {
      if (level == LogLevel::Error) ++errors;
    });
  }
  void TearDown() override {
    Log::RemoveSink(sink);
    run.Close();
    MinigameResources::ClearCache();
    Resources::SetRoot(previousRoot);
    Screen::Reset();
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  void Write(const WordSearchTable& table) {
    ASSERT_TRUE(static_cast<bool>(SerializationResources::WriteFileToXML(table, WordSearchDataHandler::BackgroundSavePath)));
  }
  // A table for Sabrae whose Easy grids are `grids` with the words `words`.
  void WriteEasy(std::vector<std::string> words, std::vector<std::string> grids) {
    WordSearchData data;
    data.Words = std::move(words);
    data.Grids = std::move(grids);
    WordSearchRealmData realm;
    realm.Add(Difficulty::Easy, data);
    WordSearchTable table;
    table.Add(RealmID::Sabrae, realm);
    Write(table);
  }
  WordSearchController* Open(RealmID realm = RealmID::Sabrae) {
    run.Open("WordSearchGame", realm);
    return WordSearchController::Get();
  }
  // Opens the game at Easy, grid 0.
  WordSearchController* OpenEasy() {
    WordSearchController* c = Open();
    errors = 0;
    c->SetCurrentLevel(-1);
    c->OnDifficultyChanged(0);
    return c;
  }
  // A drag from one cell to another and its release.
  static void Drag(WordSearchController* c, std::pair<int, int> from, std::pair<int, int> to) {
    c->SetStartingLetter(*c->At(from.first, from.second));
    c->UpdateWord(*c->At(to.first, to.second));
    c->CheckLetters();
  }
  int ActiveCells() const {
    int n = 0;
    for (Transform* t : WordSearchController::Get()->_LetterGrid.Get()->transform().children())
      if (t->gameObject().activeSelf()) ++n;
    return n;
  }
  void Seconds(float s) { run.Seconds(s); }

  fs::path root;
  std::string previousRoot;
  minigametest::MinigameSceneRun run;
  std::unique_ptr<Engine>& engine = run.engine;
  int sink = 0, errors = 0;
};

TEST_F(WordSearchTest, EachDifficultyShowsSixRowsOfItsColumnsAndHidesTheRest) {
  WordSearchRealmData realm;
  for (auto [difficulty, columns] : {std::pair{Difficulty::Easy, 6}, {Difficulty::Medium, 8}, {Difficulty::Hard, 10}}) {
    WordSearchData data;
    data.Words = {"AB"};
    data.Grids = {Grid(columns, {"AB"})};
    realm.Add(difficulty, data);
  }
  WordSearchTable table;
  table.Add(RealmID::Sabrae, realm);
  Write(table);
  WordSearchController* c = Open();
  for (auto [value, cells] : {std::pair{0.5f, 36}, {1.2f, 48}, {2.9f, 60}}) {
    c->OnDifficultyChanged(value);
    EXPECT_EQ(ActiveCells(), cells) << value;
    EXPECT_EQ(c->columnCount() * WordSearchController::cRowCount, cells);
    EXPECT_EQ(c->At(5, c->columnCount() - 1)->gameObject().name(), "Letter_5_" + std::to_string(c->columnCount() - 1));
  }
}

TEST_F(WordSearchTest, LettersFillTheGridRowByRowSkippingWhatIsNoLetter) {
  EXPECT_EQ(WordSearchDataHandler::LettersOf("ABC DEF\n,G-H!"), "ABCDEFGH");
  WriteEasy({"ABC"}, {"ABC DEF" + std::string(30, 'Q')});
  WordSearchController* c = OpenEasy();
  std::string firstRow;
  for (int k = 0; k < 6; ++k) firstRow.push_back(c->At(0, k)->Letter());
  EXPECT_EQ(firstRow, "ABCDEF");
  EXPECT_EQ(c->At(1, 0)->Letter(), 'Q');
}

TEST_F(WordSearchTest, AWordWrittenBackwardsIsFoundAndColouredInItsReadingOrder) {
  WriteEasy({"CAT", "DOG"}, {Grid(6, {"TAC", "", "", "D", "O", "G"})});
  WordSearchController* c = OpenEasy();
  Drag(c, {0, 0}, {0, 2});
  ASSERT_EQ(c->wordsToMatch(), std::vector<std::string>{"DOG"});
  // C (the third cell) turns first.
  Seconds(0.05f);
  EXPECT_TRUE(c->At(0, 2)->FoundLetter);
  EXPECT_FALSE(c->At(0, 0)->FoundLetter);
  Seconds(0.3f);
  EXPECT_TRUE(c->At(0, 0)->FoundLetter);
  // Down a column, dragged upwards: the selection is in grid order either way.
  c->SetStartingLetter(*c->At(5, 0));
  c->UpdateWord(*c->At(3, 0));
  EXPECT_EQ(c->SelectedText(), "DOG");
}

TEST_F(WordSearchTest, SelectionsFollowRowsColumnsAndDiagonalsAndKeepTheLastOneOffLine) {
  WriteEasy({"XYZ"}, {Grid(6, {"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX"})});
  WordSearchController* c = OpenEasy();
  const struct {
    std::pair<int, int> from, to;
    const char* selected;
  } cases[] = {
      {{0, 4}, {0, 1}, "BCDE"},  // a row, right to left
      {{2, 3}, {0, 3}, "DJP"},   // a column, upwards
      {{2, 2}, {0, 0}, "AHO"},   // down to the right
      {{0, 3}, {2, 1}, "DIN"},   // down to the left, from its upper end
      {{2, 1}, {0, 3}, "DIN"},   // the same line dragged the other way
      {{1, 1}, {1, 1}, "H"},     // one cell
  };
  for (const auto& k : cases) {
    c->SetStartingLetter(*c->At(k.from.first, k.from.second));
    c->UpdateWord(*c->At(k.to.first, k.to.second));
    EXPECT_EQ(c->SelectedText(), k.selected) << k.selected;
    c->ResetLetters();
  }
  c->SetStartingLetter(*c->At(0, 0));
  c->UpdateWord(*c->At(0, 2));
  c->UpdateWord(*c->At(1, 4));  // not in line: the last selection stays
  EXPECT_EQ(c->SelectedText(), "ABC");
  // A single tap is checked on release: no word, the selection goes.
  c->ResetLetters();
  Drag(c, {3, 3}, {3, 3});
  EXPECT_EQ(c->SelectedText(), "");
  EXPECT_EQ(c->wordsToMatch().size(), 1u);
}

TEST_F(WordSearchTest, GridsComeInTurnFromTheOneAfterTheStartingLevel) {
  WriteEasy({"AB"}, {Grid(6, {"AB", "", "", "", "", "G"}), Grid(6, {"AB", "", "", "", "", "H"}),
                     Grid(6, {"AB", "", "", "", "", "I"})});
  WordSearchController* c = Open();
  c->SetCurrentLevel(2);
  c->OnDifficultyChanged(0);
  EXPECT_EQ(c->At(5, 0)->Letter(), 'G');
  c->ResetGame();
  EXPECT_EQ(c->At(5, 0)->Letter(), 'H');
}

TEST_F(WordSearchTest, GridsThatCannotBePlayedAreSkippedWithAnErrorLine) {
  // A grid one letter short is skipped; the next one is played.
  WriteEasy({"AB"}, {Grid(6, {"AB"}).substr(1), Grid(6, {"AB", "K"})});
  WordSearchController* c = OpenEasy();
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(c->At(1, 0)->Letter(), 'K');
  EXPECT_TRUE(c->isPlaying());
  run.Close();

  const struct {
    const char* what;
    RealmID realm;
    std::vector<std::string> grids;
  } empty[] = {{"no grid of the right size", RealmID::Sabrae, {"ABC", Grid(8, {"AB"})}},
               {"a difficulty without grids", RealmID::Sabrae, {}},
               {"a realm the table lacks", RealmID::Pavrel, {Grid(6, {"AB"})}}};
  for (const auto& k : empty) {
    WriteEasy({"AB"}, k.grids);
    c = Open(k.realm);
    errors = 0;
    c->SetCurrentLevel(-1);
    c->OnDifficultyChanged(0);
    EXPECT_GE(errors, 1) << k.what;
    EXPECT_EQ(ActiveCells(), 0) << k.what;
    EXPECT_FALSE(c->isPlaying()) << k.what;
    EXPECT_TRUE(c->wordsToMatch().empty()) << k.what;
    run.Close();
  }
}

TEST_F(WordSearchTest, ColouringsThatEndTogetherEndTheGameOnce) {
  WriteEasy({"ABC", "DEF"}, {Grid(6, {"ABC", "DEF"})});
  WordSearchController* c = OpenEasy();
  Drag(c, {0, 0}, {0, 2});
  Drag(c, {1, 0}, {1, 2});  // both colourings run at once and end in the same frame
  EXPECT_TRUE(c->wordsToMatch().empty());
  Seconds(1);
  EXPECT_EQ(c->gamesEnded(), 1);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_FALSE(c->_WordsBox.Get()->activeSelf());
  // Play again: the next game ends once too.
  c->ResetGame();
  Drag(c, {0, 0}, {0, 2});
  Drag(c, {1, 0}, {1, 2});
  Seconds(1);
  EXPECT_EQ(c->gamesEnded(), 2);
}

TEST_F(WordSearchTest, LabelsBeyondTheWordListAreHidden) {
  WriteEasy({"AB", "CD"}, {Grid(6, {"AB", "CD"})});
  WordSearchController* c = OpenEasy();
  ASSERT_GT(c->_Words.size(), 2u);
  EXPECT_TRUE(c->_Words[1].Get()->gameObject().activeSelf());
  EXPECT_FALSE(c->_Words[2].Get()->gameObject().activeSelf());
}

}  // namespace
