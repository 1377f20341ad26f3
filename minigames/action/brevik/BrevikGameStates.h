#pragma once
// The surfing game's four states: the pattern shown and traced while the skyline scrolls and
// levels out, the rooftops opening a gap as the character slides to the edge, the surf along
// the traced line onto the far side, and the game's end with its popup.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "frame/popups/AnimatedOmrikPopup.h"
#include "minigames/action/brevik/BrevikGameCharacter.h"
#include "minigames/action/brevik/BrevikGameCurveDraw.h"

namespace OmrikVault {

enum class BrevikGameStateID { DrawingPattern = 0, PatternFinished = 1, Surfing = 2, GameOver = 3 };

class IBrevikGameState {
 public:
  virtual ~IBrevikGameState() = default;
  virtual BrevikGameStateID StateID() const = 0;
  virtual bool StateComplete() const = 0;
  virtual void StateEnter() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateExit() = 0;
};

// What the states share: the finished flag and the character, taken from the parent of the
// states' object.
class BrevikGameStateBase : public engine::Component, public IBrevikGameState {
 public:
  bool StateComplete() const override { return stateFinished; }
  void Awake() override;

 protected:
  bool stateFinished = false;
  engine::Handle<BrevikGameBrevikController> brevikController;
  engine::RectTransform* Brevik() const;
  BrevikGameCurveDraw* ParentCurveDraw() const;
};

// One frame of the skyline: every building moves left by MoveSpeed x the frame time, `ease`
// moves heights, and the head building, once past -1.5 widths, goes `recycle`'s way (placed
// after the last building), then to the tail of the list with a new picture. Callables, not
// function objects: a frame's scroll allocates nothing.
void MoveSkylineLeft(BrevikGameBuildings& skyline, float seconds);
// The head building when it is due to go round, else null; the last building in `last`.
BrevikGameBuilding* SkylineHeadToRecycle(BrevikGameBuildings& skyline, BrevikGameBuilding*& last);
void SendHeadToTail(BrevikGameBuildings& skyline, BrevikGameBuilding& head);
// Behind the last building, one width on.
void PlaceAfter(BrevikGameBuildings& skyline, BrevikGameBuilding& head, BrevikGameBuilding& last);

template <class Ease, class Recycle>
void ScrollSkyline(BrevikGameBuildings& skyline, float seconds, Ease&& ease, Recycle&& recycle) {
  MoveSkylineLeft(skyline, seconds);
  ease();
  BrevikGameBuilding* last = nullptr;
  if (BrevikGameBuilding* head = SkylineHeadToRecycle(skyline, last)) {
    recycle(*head, *last);
    SendHeadToTail(skyline, *head);
  }
}

template <class Ease>
void ScrollSkyline(BrevikGameBuildings& skyline, float seconds, Ease&& ease) {
  ScrollSkyline(skyline, seconds, ease,
                [&skyline](BrevikGameBuilding& head, BrevikGameBuilding& last) { PlaceAfter(skyline, head, last); });
}
// Moves every building and the character towards the height y by ResetHeightSpeed x the time.
void EaseSkylineTo(BrevikGameBuildings& skyline, engine::RectTransform* character, float y, float seconds);

class BrevikGameStateDrawingPattern : public BrevikGameStateBase {
 public:
  engine::Handle<BrevikGameBuildings> _BuildingsData;
  float _PlayerReturnSpeed = 200;
  engine::Handle<BrevikGameCurveDraw> _CurveDrawHandler;
  engine::Handle<engine::GameObject> _DottedLineRoot;
  float _ShowCurveDelay = 1;
  float _HideCurveDelay = 0.5f;

  BrevikGameStateID StateID() const override { return BrevikGameStateID::DrawingPattern; }
  void StateEnter() override;
  void StateUpdate() override;
  void StateExit() override;
  void OnFinishCurve();

 private:
  engine::Routine ShowAfterDelay();
  engine::Routine FinishAfterDelay();
};

class BrevikGameStatePatternFinished : public BrevikGameStateBase {
 public:
  engine::Handle<BrevikGameBuildings> _BuildingsData;
  float _BuildingEdgeOffset = 40;

  BrevikGameStateID StateID() const override { return BrevikGameStateID::PatternFinished; }
  void StateEnter() override;
  void StateUpdate() override;
  void StateExit() override {}

 private:
  std::vector<engine::Handle<BrevikGameBuilding>> buildingsBeforeGap, buildingsAfterGap;
  engine::Handle<BrevikGameBuilding> lastBuilding;
  float buildingEndStartPointX = 0;
  bool gapAdded = false;
};

class BrevikGameStateSurfing : public BrevikGameStateBase {
 public:
  float _IceDrawTime = 2;
  engine::Handle<engine::LineRenderer> _LineData;
  float _JumpSpeed = 500;
  engine::Handle<engine::TrailRenderer> _BrevikTrail;
  engine::Handle<engine::GameObject> ObjectToShowWhenSurfing;

  BrevikGameStateID StateID() const override { return BrevikGameStateID::Surfing; }
  void StateEnter() override;
  void StateUpdate() override;
  void StateExit() override;
  void DrawPathPoints(float t);
  // The ride's vertex: the first whose distance along the line exceeds `distanceMoved` (the last
  // when none does).
  int GetClosestPosition(float distanceMoved) const;
  void SetTotalDistanceAtEachPoint();
  void HideObjectToShow();

  bool ReachedFirstPoint() const { return reachedFirstPoint; }
  bool ReachedLastPoint() const { return reachedLastPoint; }
  engine::Vector3 PlayerEndPosLocal() const { return playerEndPosLocal; }

 private:
  float playerStartPosLocalX = 0;
  engine::Vector3 playerEndPosLocal;
  float icePathTimer = 0;
  bool reachedFirstPoint = false, reachedLastPoint = false, reachedOtherSide = false;
  std::vector<float> distancesAtEachPoint;
  std::vector<engine::Vector3> positions;
  float distanceMoved = 0;
};

class BrevikGameStateGameOver : public BrevikGameStateBase {
 public:
  engine::Handle<BrevikGameBuildings> _BuildingsData;
  float _PlayerReturnSpeed = 200;
  float _DelayBeforeEnd = 1;
  engine::Handle<AnimatedOmrikPopup> _GameOverPopup;
  engine::Handle<BrevikGameCurveDraw> _CurveDrawHandler;
  // Leaves the game (the context the child came from); set by the scene.
  std::function<void()> GoBack;

  BrevikGameStateID StateID() const override { return BrevikGameStateID::GameOver; }
  void Start() override;
  void StateEnter() override;
  void StateUpdate() override;
  void StateExit() override;
  void OnClickPlayAgain();
  void OnClickGoBack();

 private:
  float localYPosition = 50;
  float timer = 0;
  bool stopMoving = false;
};

}  // namespace OmrikVault
