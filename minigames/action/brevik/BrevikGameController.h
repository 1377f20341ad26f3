#pragma once
// The surfing game's controller: a state machine over the four states on `_GameStatesRoot`
// (drawing, gap, surf, each `_GesturesToComplete` times, then game over), and the picks of a
// game: that many different curves, none of them played in the game before.
#include <map>
#include <vector>

#include "base/OmrikSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "minigames/action/brevik/BrevikGameCharacter.h"
#include "minigames/action/brevik/BrevikGameCurveData.h"
#include "minigames/action/brevik/BrevikGameStates.h"

namespace OmrikVault {

class BrevikGameController : public OmrikSingleton<BrevikGameController> {
 public:
  int _GesturesToComplete = 3;
  engine::Handle<engine::GameObject> _GameStatesRoot;
  const BrevikGameCurveData* _GameData = nullptr;
  engine::Handle<BrevikGameProgressUI> _ProgressUI;
  engine::Handle<BrevikGameAudio> AudioController;

  void Awake() override;
  void Start() override;
  void Update() override;

  void InitiliseStateMachine();
  void ChangeState(BrevikGameStateID newState);
  BrevikGameStateID GetNextState();
  // The next game's picks: `_GesturesToComplete` curves drawn from the pool, none of the last
  // game's; the last game's go back into the pool afterwards. A pool too small for a game is
  // refilled from every curve not yet picked for it (with an error line), never drawn empty.
  void SetCurrentPatternIndices();
  int PatternIndex() const;

  const std::vector<int>& CurrentPatterns() const { return mCurrentPatterns; }
  const std::vector<int>& AllPatterns() const { return mAllPatterns; }
  int CurrentGestureIndex() const { return currentGestureIndex; }
  IBrevikGameState* CurrentState() const { return mCurrentGameState; }
  // The curve count the pool starts from (the data's), for a controller without data.
  void FillPool(int curveCount);

 private:
  int currentGestureIndex = 0;
  IBrevikGameState* mCurrentGameState = nullptr;
  std::map<BrevikGameStateID, IBrevikGameState*> mStates;
  std::vector<int> mCurrentPatterns;
  std::vector<int> mAllPatterns;
  int mCurveCount = 0;
};

}  // namespace OmrikVault
