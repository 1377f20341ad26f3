/*
 * Runs the game as a state machine over a map of states keyed by id. Each frame Update asks the
 * current state whether it is complete, lets GetNextState choose the successor, and ChangeState
 * exits the old state and enters the new one. The curve picks are index lists: mAllPatterns is the
 * pool to draw from and mCurrentPatterns holds this game's picks. currentGestureIndex walks
 * through those picks, and PatternIndex turns it into a curve number.
 */
#include "minigames/action/brevik/BrevikGameController.h"

#include <algorithm>

#include "base/DebugUtils.h"
#include "engine/core/Random.h"
#include "minigames/shared/MinigamePopupKit.h"

namespace OmrikVault {

void BrevikGameController::Awake() {
  OmrikSingleton<BrevikGameController>::Awake();
  InitiliseStateMachine();
}

void BrevikGameController::InitiliseStateMachine() {
  mStates.clear();
  engine::GameObject* root = _GameStatesRoot.Get();
  if (!root) return;
  std::vector<BrevikGameStateBase*> states;
  root->GetComponents(states);
  for (BrevikGameStateBase* s : states) mStates.emplace(s->StateID(), s);  // the first of an id stays
}

void BrevikGameController::FillPool(int curveCount) {
  mCurveCount = std::max(0, curveCount);
  mAllPatterns.clear();
  for (int i = 0; i < mCurveCount; ++i) mAllPatterns.push_back(i);
}

// The order matters: picks need a filled pool, and the first state should find its pattern already
// chosen when it is entered.
void BrevikGameController::Start() {
  FillPool(_GameData ? static_cast<int>(_GameData->Curves.size()) : 0);
  SetCurrentPatternIndices();
  ChangeState(BrevikGameStateID::DrawingPattern);
  StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup");
}

// The switch comes before StateUpdate, so a newly entered state gets its first update in the same
// frame.
void BrevikGameController::Update() {
  if (mCurrentGameState && mCurrentGameState->StateComplete()) ChangeState(GetNextState());
  if (mCurrentGameState) mCurrentGameState->StateUpdate();
}

// An id without a state leaves the current state null, and Update then does nothing until
// ChangeState is called again.
void BrevikGameController::ChangeState(BrevikGameStateID newState) {
  if (mCurrentGameState) mCurrentGameState->StateExit();
  auto found = mStates.find(newState);
  mCurrentGameState = found == mStates.end() ? nullptr : found->second;
  if (mCurrentGameState) mCurrentGameState->StateEnter();
}

// More than a query: leaving Surfing advances the gesture index and leaving GameOver sets up a new
// game, so call it once per transition. With 3 gestures, the third surf raises the index from 2 to
// 3 and the game is over.
BrevikGameStateID BrevikGameController::GetNextState() {
  switch (mCurrentGameState ? mCurrentGameState->StateID() : BrevikGameStateID::GameOver) {
    case BrevikGameStateID::DrawingPattern: return BrevikGameStateID::PatternFinished;
    case BrevikGameStateID::PatternFinished: return BrevikGameStateID::Surfing;
    case BrevikGameStateID::Surfing:
      if (BrevikGameProgressUI* strip = _ProgressUI.Get()) strip->SetBuildingComplete(currentGestureIndex);
      ++currentGestureIndex;
      return currentGestureIndex < _GesturesToComplete ? BrevikGameStateID::DrawingPattern : BrevikGameStateID::GameOver;
    case BrevikGameStateID::GameOver:
      currentGestureIndex = 0;
      if (BrevikGameProgressUI* strip = _ProgressUI.Get()) strip->Reset();
      SetCurrentPatternIndices();
      return BrevikGameStateID::DrawingPattern;
  }
  return BrevikGameStateID::DrawingPattern;
}

// With 7 curves and 3 picks, the pool holds 4 when a later game draws; 1 stays and the previous 3
// return. Twice as many curves as picks is enough to avoid the refill.
void BrevikGameController::SetCurrentPatternIndices() {
  const std::vector<int> previous = mCurrentPatterns;
  mCurrentPatterns.clear();
  for (int k = 0; k < _GesturesToComplete; ++k) {
    if (mAllPatterns.empty()) {
      // Too few curves to keep the last game's out: take back every curve not picked yet.
      for (int i = 0; i < mCurveCount; ++i)
        if (std::find(mCurrentPatterns.begin(), mCurrentPatterns.end(), i) == mCurrentPatterns.end()) mAllPatterns.push_back(i);
      DebugUtils::LogError("The surfing game has {0} curves, too few for {1} patterns a game without repeating the last game's",
                           mCurveCount, _GesturesToComplete);
      // The refilled pool may still hold the last game's curves; they are the only ones left.
      if (mAllPatterns.empty()) break;
    }
    const int at = engine::Random::Shared().Range(0, static_cast<int>(mAllPatterns.size()));
    mCurrentPatterns.push_back(mAllPatterns[static_cast<std::size_t>(at)]);
    mAllPatterns.erase(mAllPatterns.begin() + at);
  }
  // The last game's picks go back into the pool, except those this game holds again.
  for (int i : previous)
    if (std::find(mCurrentPatterns.begin(), mCurrentPatterns.end(), i) == mCurrentPatterns.end() &&
        std::find(mAllPatterns.begin(), mAllPatterns.end(), i) == mAllPatterns.end())
      mAllPatterns.push_back(i);
}

// During game over the index equals the pick count, so the clamp keeps it on the last pick, for
// example 3 becomes 2.
int BrevikGameController::PatternIndex() const {
  if (mCurrentPatterns.empty()) return 0;
  const int at = std::clamp(currentGestureIndex, 0, static_cast<int>(mCurrentPatterns.size()) - 1);
  return mCurrentPatterns[static_cast<std::size_t>(at)];
}

}  // namespace OmrikVault
