#pragma once
// The rules of the tracing game: a small state machine that picks the next pattern, builds its
// pieces, reveals it as a trail of smoke (a segment every second frame), then follows the
// child's finger through the pieces in order, one piece a frame at most; once the last piece is
// reached it arms the firework button, whose press completes the pattern. A trace never fails:
// no time limit, no penalty for leaving the path, and lifting the finger keeps the progress.
//
// The presentation (ZorbelGestureGameManager) starts each round and runs the celebration; the
// core knows it only through PlayGestureDrawAudio, GoToFireWorks and the state-enter event.
// Analytics always name the activity GestureGame, in all three scenes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "frame/anim/PulseEffect.h"
#include "minigames/action/gesture/GestureGamePatternGenerator.h"

namespace OmrikVault {

class GestureGamePatternDataHandler;
class GestureGamePatternRenderer;
class ZorbelGestureGameManager;

enum class GestureGameState { None = 0, Initialised = 1, WatchingPattern = 2, AttemptingPattern = 3, PatternSuccess = 4 };

class GestureGameManager : public engine::Component {
 public:
  using OnEnterStateDel = engine::Event<GestureGameState>;
  using OnExitStateDel = engine::Event<GestureGameState>;

  // --- set in the scene ---
  float _DebugRadius = 5;  // hit radius of every piece, in every game
  bool _UseDebugPattern = false;
  std::string _DebugPattern;
  engine::Handle<GestureGamePatternGenerator> _PatternGenerator;
  engine::Handle<GestureGamePatternRenderer> _PatternRenderer;
  engine::Handle<GestureGamePatternDataHandler> _DataHandler;
  engine::Handle<ZorbelGestureGameManager> _GameManager;
  engine::Handle<engine::GameObject> _FireworkParticle;
  engine::Handle<engine::Button> _FireworkButton;
  engine::Handle<PulseEffect> _FireworkButtonPulse;

  OnEnterStateDel EnterStateEvent;
  OnExitStateDel ExitStateEvent;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Initialise();
  void Exit() { SetState(GestureGameState::Initialised); }
  void StartPattern() { SetState(GestureGameState::WatchingPattern); }
  void ShowPattern();
  void StartDrawAttempt() { mIsAttemptingPattern = true; }
  void EndDrawAttempt() { mIsAttemptingPattern = false; }
  void SetState(GestureGameState nextState);
  void ExitState(GestureGameState state);
  void OnClickFireworks();
  void TriggerAnalyticsEvents();

  // The control points (percent of the drawing canvas) mapped onto the canvas: x = left + width
  // x / 100, y = bottom + height y / 100 in the canvas's parent space, z the canvas's world z,
  // then taken into world space through the parent, where the pointer is compared with them.
  std::vector<engine::Vector3> ScalePointsToCanvas(const std::vector<engine::Vector3>& points) const;

  GestureGameState CurrentState() const { return mGameState; }
  GestureGamePatternGenerator::PatternLine& CurrentPattern() { return mCurrentPattern; }
  void SetCurrentPattern(GestureGamePatternGenerator::PatternLine line) { mCurrentPattern = std::move(line); }
  int PieceToHitNext() const { return mPieceToHitNext; }
  bool IsAttemptingPattern() const { return mIsAttemptingPattern; }
  bool IsWaitingToClick() const { return mIsWaitingToClick; }
  bool IsShowingPattern() const { return mIsShowingPattern; }
  int PatternIndex() const { return mPatternIndex; }
  int CompletedGames() const { return mCompletedGames; }
  // The name of the pattern being played (empty before the first).
  const std::string& CurrentPatternName() const { return mCurrentPatternName; }

 private:
  void RevealStep();
  void TrackPatternUpdate();
  void CreatePattern();
  const struct GestureGamePattern* ChoosePattern();
  void EnterState(GestureGameState state);
  void SetFireworkArmed(bool armed);

  GestureGamePatternGenerator::PatternLine mCurrentPattern;
  std::string mCurrentPatternName;
  GestureGameState mGameState = GestureGameState::None;
  bool mInitialised = false;
  bool mIsShowingPattern = false;
  float mTimeBetweenDrawPieces = 0.001f;
  float mTimer = 0;
  int mNumDrawnPieces = 0;
  bool mIsAttemptingPattern = false;
  bool mIsWaitingToClick = false;
  int mPieceToHitNext = 0;
  int mPatternIndex = -1;
  int mCompletedGames = 0;
  float mSessionTime = 0;
};

}  // namespace OmrikVault
