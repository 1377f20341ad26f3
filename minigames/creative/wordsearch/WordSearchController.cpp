/*
 * Runs the word-search board: it lays out a grid for the difficulty, turns a drag into a line of
 * cells and checks that line against the words still to find. SetUpWordSearch prepares a round;
 * SetStartingLetter and UpdateWord then rebuild mCurrentWord as the pointer moves, and
 * CheckLetters judges it on release. A match leaves mWordsToMatch at once, while its letters are
 * coloured by a routine that checks for the end of the game when it finishes. Cells are kept as
 * handles and tested before use, because rounds and routines can outlast them.
 */
#include "minigames/creative/wordsearch/WordSearchController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/DebugUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/ui/LayoutGroup.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "minigames/creative/wordsearch/WordSearchLetter.h"
#include "minigames/shared/MinigamePopupKit.h"
#include "minigames/shared/MinigameRealm.h"
#include "minigames/shared/MinigameResources.h"
#include "minigames/shared/MinigameSounds.h"
#include "minigames/shared/PrimaryPointer.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {
namespace {

// Null when there is no events manager, so callers test the result before reporting.
MinigamesEventsManager* Games() {
  EventsManager* events = EventsManager::Get();
  return events ? events->GetMinigamesEventsManager() : nullptr;
}

// A found word's label fades, still readable against the list's panel (3:1 at least).
constexpr float kFoundWordAlpha = 0.6f;

}  // namespace

int WordSearchController::ColumnsFor(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy: return cEasyColumnCount;
    case Difficulty::Medium: return cMediumColumnCount;
    default: return cHardColumnCount;
  }
}

void WordSearchController::Start() {
  // Taken before a found word can fade a label. ResetDefaults gives this one colour to all the
  // labels, so they are expected to share it.
  if (!_Words.empty())
    if (engine::Text* first = _Words.front().Get()) mDefaultWordColor = first->color();
  mRealm = CurrentMinigameRealm(RealmID::Sabrae);
  if (std::optional<WordSearchTable> table = WordSearchDataHandler::LoadData()) {
    if (const WordSearchRealmData* data = table->Find(mRealm)) mWordSearchData = *data;
    else DebugUtils::LogError("The word search table has no grids for {0}; the board stays empty", engine::EnumName(mRealm));
  }
  mCurrentDifficulty = static_cast<Difficulty>(engine::Random::Shared().Range(0, 3));
  int grids = 0;
  if (mWordSearchData)
    if (const WordSearchData* d = mWordSearchData->Find(mCurrentDifficulty)) grids = static_cast<int>(d->Grids.size());
  // The upper bound is kept at 1 or more so that the range is not empty when there are no grids.
  // SetUpWordSearch steps on before it reads, so with 5 grids a draw of 2 opens grid 3 and a draw
  // of 4 opens grid 0.
  mCurrentLevel = engine::Random::Shared().Range(0, std::max(grids, 1));
  mIsEventSent = false;
  // The realm's tiles: the plain letter tile and the found-letter tile.
  const std::string folder = "WordSearchGame/" + std::string(engine::EnumName(mRealm)) + "/";
  if (engine::SpritePtr tile = MinigameResources::LoadSprite(folder + "LetterTile"))
    for (WordSearchLetter* cell : Cells()) {
      if (engine::Image* image = cell->Image.Get()) image->SetSprite(tile);
      cell->Awake();  // the plain look is the realm's tile
    }
  if (engine::SpritePtr found = MinigameResources::LoadSprite(folder + std::string(cFoundLetterSpriteName)))
    FoundLetterSprite = found;
  SetUpWordSearch();
  StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup");
}

void WordSearchController::OnDisable() {
  if (EventsManager* events = EventsManager::Get())
    if (RealmsEventsManager* realms = events->GetRealmsEventsManager()) realms->AnalyticsRealmCompletedActivities(mRealm);
}

void WordSearchController::Update() {
  // With no words left, or an empty board, a press starts no drag.
  if (PrimaryPointerWentDown() && !mWordsToMatch.empty()) DragActive = true;
  if (PrimaryPointerWentUp() && DragActive) {
    // CheckLetters leaves the selection empty whatever the outcome, so if OnFinishDrag also runs
    // for this release, the second check only logs.
    DragActive = false;
    CheckLetters();
  }
  if (mIsPlaying)
    if (engine::Engine* e = engine::Engine::Current()) mTimeToComplete += e->time().deltaTime;
}

// Keeps the order of the grid's children and includes inactive ones; SetUpGrid relies on both to
// switch cells on and off by index.
std::vector<WordSearchLetter*> WordSearchController::Cells() const {
  std::vector<WordSearchLetter*> cells;
  if (engine::GameObject* grid = _LetterGrid.Get())
    for (engine::Transform* child : grid->transform().children())
      if (auto* cell = child->gameObject().GetComponent<WordSearchLetter>()) cells.push_back(cell);
  return cells;
}

WordSearchLetter* WordSearchController::At(int row, int column) const {
  // The row limit comes from mLetters itself, so a lookup before the first SetUpGrid returns null
  // instead of reading an empty vector.
  if (row < 0 || row >= static_cast<int>(mLetters.size()) || column < 0 || column >= mColumnCount) return nullptr;
  return mLetters[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)].Get();
}

void WordSearchController::SetUpGrid(Difficulty difficulty) {
  // Set without notifying, since a notification could reach OnDifficultyChanged, which starts a
  // whole new round from inside this set-up.
  if (engine::Slider* slider = _Slider.Get()) slider->SetValueWithoutNotify(static_cast<float>(difficulty));
  mColumnCount = ColumnsFor(difficulty);
  if (engine::GameObject* grid = _LetterGrid.Get())
    if (auto* layout = grid->GetComponent<engine::GridLayoutGroup>()) {
      layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
      layout->SetConstraintCount(mColumnCount);
    }
  mLetters.assign(cRowCount, std::vector<engine::Handle<WordSearchLetter>>(static_cast<std::size_t>(mColumnCount)));
  const std::vector<WordSearchLetter*> cells = Cells();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    WordSearchLetter* cell = cells[i];
    // The 6 rows use 36, 48 or 60 cells for 6, 8 or 10 columns; the cells after those are hidden.
    const bool used = static_cast<int>(i) < cRowCount * mColumnCount;
    cell->gameObject().SetActive(used);
    if (!used) continue;
    cell->UpdateGridData();
    // Named by the place it has in this grid, so that scripts reach it.
    cell->gameObject().SetName("Letter_" + std::to_string(cell->Row) + "_" + std::to_string(cell->Column));
    // These indices are unchecked: UpdateGridData must have left Row below 6 and Column below
    // mColumnCount.
    mLetters[static_cast<std::size_t>(cell->Row)][static_cast<std::size_t>(cell->Column)] = cell;
  }
  mCurrentWord.clear();
}

void WordSearchController::ResetDefaults() {
  for (const auto& row : mLetters)
    for (const auto& handle : row)
      if (WordSearchLetter* cell = handle.Get()) {
        // The flags are cleared before SetActiveLetter, matching ColorFoundWord, which sets
        // FoundLetter before the same call.
        cell->FoundLetter = false;
        cell->Animating = false;
        cell->SetActiveLetter(false);
      }
  for (const auto& label : _Words)
    if (engine::Text* text = label.Get()) text->SetColor(mDefaultWordColor);
}

// Starts a round on the next playable grid. On either early return mIsPlaying stays false and no
// words are listed, so the clock stands still and no drag begins from Update.
void WordSearchController::SetUpWordSearch() {
  // Must precede ResetDefaults, which walks the mLetters table filled here.
  SetUpGrid(mCurrentDifficulty);
  ResetDefaults();
  mWordsToMatch.clear();
  mIsPlaying = false;
  const std::string difficulty(engine::EnumName(mCurrentDifficulty));
  const WordSearchData* data = mWordSearchData ? mWordSearchData->Find(mCurrentDifficulty) : nullptr;
  if (!data || data->Grids.empty()) {
    DebugUtils::LogError("The word search has no grids for {0} {1}; the board stays empty", engine::EnumName(mRealm),
                         difficulty);
    for (WordSearchLetter* cell : Cells()) cell->gameObject().SetActive(false);
    return;
  }
  // The next grid that holds exactly 6 x columns letters; others are skipped.
  const int count = static_cast<int>(data->Grids.size());
  const std::size_t wanted = static_cast<std::size_t>(cRowCount * mColumnCount);
  std::string letters;
  for (int tries = 0; tries < count; ++tries) {
    // Stepping at most count times tries each grid once, the current one last: with 3 grids and
    // level 1 the order is 2, 0, 1.
    mCurrentLevel = (mCurrentLevel + 1) % count;
    letters = WordSearchDataHandler::LettersOf(data->Grids[static_cast<std::size_t>(mCurrentLevel)]);
    if (letters.size() == wanted) break;
    DebugUtils::LogError("Word search grid {0} of {1} {2} has {3} letters, not {4}; it is skipped", mCurrentLevel,
                         engine::EnumName(mRealm), difficulty, letters.size(), wanted);
    // Cleared so that an empty string after the loop means that no grid fitted.
    letters.clear();
  }
  if (letters.empty()) {
    for (WordSearchLetter* cell : Cells()) cell->gameObject().SetActive(false);
    return;
  }
  // Letters fill the board row by row: with 8 columns, index 13 is row 1, column 5.
  for (std::size_t i = 0; i < letters.size(); ++i)
    if (WordSearchLetter* cell = At(static_cast<int>(i) / mColumnCount, static_cast<int>(i) % mColumnCount))
      cell->SetLetter(letters[i]);
  // Labels beyond this list's words are hidden: left showing, they would list a word of an
  // earlier grid that this one need not hold.
  for (std::size_t k = 0; k < _Words.size(); ++k) {
    engine::Text* label = _Words[k].Get();
    if (label) label->gameObject().SetActive(k < data->Words.size());
    if (k >= data->Words.size()) continue;
    // The words belong to the difficulty, not to the single grid. Only as many as there are
    // entries in _Words are taken, so no word has to be found without a place in the list.
    mWordsToMatch.push_back(data->Words[k]);
    if (label) label->SetText(data->Words[k]);
  }
  DebugUtils::LogMessage(MessageFilter::Game, "Word search: {0} {1} grid {2}", engine::EnumName(mRealm), difficulty,
                         mCurrentLevel);
  mIsPlaying = true;
  mIsEventSent = false;
}

void WordSearchController::ResetGame() {
  // CheckForGameFinished hides the box when a round ends, so it has to be shown again here.
  if (engine::GameObject* box = _WordsBox.Get()) box->SetActive(true);
  SetUpWordSearch();
}

void WordSearchController::OnDifficultyChanged(float value) {
  if (AudioController::Get()) PlayGameSound(GameSFX::SFX::CLICK);
  const int d = static_cast<int>(std::floor(value));
  if (d < 0 || d > 3) return;
  mCurrentDifficulty = static_cast<Difficulty>(d);
  // Closes what is still open, such as the popup of a completed game, before the new round
  // replaces it.
  OmrikPopUpHandler::HideAllPopups();
  ResetGame();
}

void WordSearchController::SetStartingLetter(WordSearchLetter& letter) {
  // The start is reported with the first letter pressed, not with the set-up, so a round nobody
  // touches reports no start.
  if (!mIsEventSent) {
    if (MinigamesEventsManager* games = Games())
      games->AnalyticsWordSearchGamesStartedOrCompleted(mCurrentDifficulty, 0, false, mRealm);
    mIsEventSent = true;
  }
  mStartingLetter = &letter;
  // Run with the starting letter itself, this takes the same-row case and selects that one cell.
  UpdateWord(letter);
}

void WordSearchController::Select(WordSearchLetter* cell) {
  // Callers pass the result of At directly, so a place without a cell is skipped.
  if (!cell) return;
  mCurrentWord.emplace_back(cell);
  cell->SetActiveLetter(true);
}

// Rebuilds the selection as the straight line between the starting letter and this one. A letter
// off the row, column and both diagonals matches no case, and the previous selection stays.
void WordSearchController::UpdateWord(WordSearchLetter& letter) {
  WordSearchLetter* start = mStartingLetter.Get();
  if (!start) return;
  const int r = letter.Row, c = letter.Column, r0 = start->Row, c0 = start->Column;
  if (r == r0) {
    ResetLetters();
    for (int k = std::min(c, c0); k <= std::max(c, c0); ++k) Select(At(r, k));
  } else if (c == c0) {
    ResetLetters();
    for (int k = std::min(r, r0); k <= std::max(r, r0); ++k) Select(At(k, c));
  } else if (r - r0 == c - c0) {
    ResetLetters();
    // Equal signed differences mean the line falls to the right, so it starts at the smaller row
    // and column: from (3, 4) to (1, 2) it selects (1, 2), (2, 3), (3, 4).
    for (int k = 0; k <= std::abs(c - c0); ++k) Select(At(std::min(r, r0) + k, std::min(c, c0) + k));
  } else if (std::abs(r - r0) == std::abs(c - c0)) {
    ResetLetters();
    // From the end in the upper row, down and to the left.
    const int topRow = std::min(r, r0);
    // Starting at (4, 1) with the pointer at (1, 4), the upper end is (1, 4), and the line runs
    // (1, 4), (2, 3), (3, 2), (4, 1).
    const int topColumn = r < r0 ? c : c0;
    for (int k = 0; k <= std::abs(c - c0); ++k) Select(At(topRow + k, topColumn - k));
  }
}

std::string WordSearchController::SelectedText() const {
  std::string s;
  for (const auto& handle : mCurrentWord)
    if (WordSearchLetter* cell = handle.Get()) s.push_back(cell->Letter());
  return s;
}

void WordSearchController::CheckLetters() {
  if (mCurrentWord.empty()) {
    DebugUtils::LogMessage(MessageFilter::Game, "mCurrentWord.Count == 0 ");
    return;
  }
  const std::string s = SelectedText();
  // The selection is in grid order whatever way the finger moved, so a word hidden right to left
  // reads backwards: CAT gives "TAC" in s and "CAT" in t.
  const std::string t(s.rbegin(), s.rend());
  auto fade = [this](const std::string& a, const std::string& b) {
    for (const auto& label : _Words)
      if (engine::Text* text = label.Get(); text && (text->text() == a || text->text() == b)) text->SetAlpha(kFoundWordAlpha);
  };
  // Copied out first, because ColourWord calls ResetLetters, which empties mCurrentWord.
  std::vector<WordSearchLetter*> word;
  for (const auto& handle : mCurrentWord)
    if (WordSearchLetter* cell = handle.Get()) word.push_back(cell);
  if (auto it = std::find(mWordsToMatch.begin(), mWordsToMatch.end(), s); it != mWordsToMatch.end()) {
    ColourWord(word);
    fade(s, t);
    // Removed now and not after the colouring, so the same entry cannot be found again while its
    // letters are still changing.
    mWordsToMatch.erase(it);
  } else if (auto back = std::find(mWordsToMatch.begin(), mWordsToMatch.end(), t); back != mWordsToMatch.end()) {
    // Puts the cells in spelling order, so that the colouring runs from the word's first letter to
    // its last.
    std::reverse(word.begin(), word.end());
    ColourWord(word);
    fade(t, t);
    mWordsToMatch.erase(back);
  } else {
    if (AudioController::Get()) PlayGameSound(GameSFX::SFX::MISTAKE);
    ResetLetters();
  }
}

void WordSearchController::ColourWord(std::vector<WordSearchLetter*> word) {
  std::vector<engine::Handle<WordSearchLetter>> copy;
  for (WordSearchLetter* cell : word) {
    cell->Animating = true;
    copy.emplace_back(cell);
  }
  ResetLetters();
  StartRoutine(ColorFoundWord(std::move(copy)));
}

// The word is taken by value because the routine outlives the call that starts it; a reference
// would dangle after the first wait.
engine::Routine WordSearchController::ColorFoundWord(std::vector<engine::Handle<WordSearchLetter>> word) {
  PlayGameSound(word.size() < 7 ? GameSFX::SFX::FIND_WORD_6_LETTERS_OR_LESS : GameSFX::SFX::FIND_WORD_7_LETTERS_OR_MORE);
  for (const auto& handle : word) {
    if (WordSearchLetter* cell = handle.Get()) {
      cell->FoundLetter = true;
      cell->SetActiveLetter(false);
      cell->Pulse(_AnimationDelay);
    }
    // At the default delay of 0.1 seconds a 6-letter word takes about 0.6 seconds. The wait also
    // follows the last letter, so the end of the game is checked only after it.
    co_await engine::Seconds(_AnimationDelay);
  }
  CheckForGameFinished();
}

void WordSearchController::CheckForGameFinished() {
  // Colourings that end together all find the list empty: the game ends at the first of them.
  if (!mWordsToMatch.empty() || !mIsPlaying) return;
  // Cleared first, which turns away later callers and stops the clock in Update.
  mIsPlaying = false;
  ++mGamesEnded;
  EndGame();
  if (engine::GameObject* box = _WordsBox.Get()) box->SetActive(false);
  if (MinigamesEventsManager* games = Games()) {
    games->AnalyticsWordSearchSessionTime(mCurrentDifficulty, mTimeToComplete, mRealm);
    games->AnalyticsWordSearchGamesStartedOrCompleted(mCurrentDifficulty, 0, true, mRealm);
  }
}

void WordSearchController::EndGame() {
  // The popup may still be open when the controller is gone, so the callback holds a handle, not
  // this.
  engine::Handle<WordSearchController> self(this);
  ShowGameComplete([self] {
    if (WordSearchController* c = self.Get()) c->ResetGame();
  });
}

void WordSearchController::ResetLetters() {
  for (const auto& handle : mCurrentWord)
    if (WordSearchLetter* cell = handle.Get()) cell->SetActiveLetter(false);
  mCurrentWord.clear();
}

}  // namespace OmrikVault
