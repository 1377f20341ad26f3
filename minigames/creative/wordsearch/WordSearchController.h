#pragma once
// The word-search game: a grid of 6 rows and 6, 8 or 10 columns (by difficulty) hiding the
// words of a list. A selection runs from the pressed letter along a row, a column or a
// diagonal and is kept in grid order; on release it is read forwards and backwards against the
// words still to find. Found words' letters turn into found tiles one after another; when the
// last colouring ends the game is complete (once, however many colourings end together).
//
// Grids that cannot be played (a realm or difficulty without grids, a grid whose letters are
// not 6 x columns) are skipped with an error line; with none left the board stays empty.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OmrikSingleton.h"
#include "base/RealmID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/creative/wordsearch/WordSearchDataHandler.h"

namespace OmrikVault {

class WordSearchLetter;

class WordSearchController : public OmrikSingleton<WordSearchController> {
 public:
  static constexpr int cRowCount = 6, cEasyColumnCount = 6, cMediumColumnCount = 8, cHardColumnCount = 10;
  static constexpr std::string_view cFoundLetterSpriteName = "BG_Panel3_256";

  engine::Handle<engine::GameObject> _LetterGrid;
  engine::Handle<engine::GameObject> _WordsBox;
  std::vector<engine::Handle<engine::Text>> _Words;
  engine::Handle<engine::Slider> _Slider;
  float _AnimationDelay = 0.1f;
  bool DragActive = false;
  engine::SpritePtr FoundLetterSprite;

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnDifficultyChanged(float value);
  void ResetGame();
  void SetStartingLetter(WordSearchLetter& letter);
  void UpdateWord(WordSearchLetter& letter);
  void UpdateLetterPosition(WordSearchLetter& letter) { UpdateWord(letter); }
  void CheckLetters();
  void OnStartDrag() { DragActive = true; }
  void OnFinishDrag() {
    DragActive = false;
    CheckLetters();
  }
  void SetUpWordSearch();
  void SetUpGrid(Difficulty difficulty);
  void ResetDefaults();
  void ResetLetters();
  void CheckForGameFinished();
  void EndGame();

  static int ColumnsFor(Difficulty difficulty);
  Difficulty currentDifficulty() const { return mCurrentDifficulty; }
  int currentLevel() const { return mCurrentLevel; }
  void SetCurrentLevel(int level) { mCurrentLevel = level; }
  int columnCount() const { return mColumnCount; }
  bool isPlaying() const { return mIsPlaying; }
  const std::vector<std::string>& wordsToMatch() const { return mWordsToMatch; }
  // The cell at (row, column) of the current grid, or null.
  WordSearchLetter* At(int row, int column) const;
  std::string SelectedText() const;
  int gamesEnded() const { return mGamesEnded; }

 private:
  std::vector<WordSearchLetter*> Cells() const;
  void ColourWord(std::vector<WordSearchLetter*> word);
  engine::Routine ColorFoundWord(std::vector<engine::Handle<WordSearchLetter>> word);
  void Select(WordSearchLetter* cell);

  std::vector<std::vector<engine::Handle<WordSearchLetter>>> mLetters;
  std::vector<engine::Handle<WordSearchLetter>> mCurrentWord;
  engine::Handle<WordSearchLetter> mStartingLetter;
  std::vector<std::string> mWordsToMatch;
  int mColumnCount = cEasyColumnCount;
  engine::Color mDefaultWordColor = engine::Color::black;
  std::optional<WordSearchRealmData> mWordSearchData;
  RealmID mRealm = RealmID::Sabrae;
  float mTimeToComplete = 0;
  bool mIsPlaying = false;
  Difficulty mCurrentDifficulty = Difficulty::Easy;
  int mCurrentLevel = 0;
  bool mIsEventSent = false;
  int mGamesEnded = 0;
};

}  // namespace OmrikVault
