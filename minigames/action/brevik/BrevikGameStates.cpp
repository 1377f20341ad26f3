/*
 * Runs the phases of a round: tracing the pattern, opening a gap in the rooftops, surfing over it
 * and ending the game. Each state clears its flags on entering and raises stateFinished when it is
 * done. They share the skyline, a list whose front building leaves on the left and is put back at
 * the end, and one character moved in local coordinates. The phases depend on each other's final
 * positions: the gap state leaves the character near the left edge, and the surf mirrors that
 * position to find its landing spot. The static pause flag of the parallax is shared too, so a
 * state that sets it clears it on exit.
 */
#include "minigames/action/brevik/BrevikGameStates.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "minigames/action/brevik/BrevikGameController.h"
#include "minigames/action/shared/ActionInput.h"

namespace OmrikVault {

using engine::Vector3;

namespace {

// Null when there is no controller or it has no audio, so callers test the result before playing a
// sound.
BrevikGameAudio* ControllerAudio() {
  BrevikGameController* c = BrevikGameController::Get();
  return c ? c->AudioController.Get() : nullptr;
}

engine::RectTransform* RectOf(const engine::Handle<BrevikGameBuilding>& h) {
  BrevikGameBuilding* b = h.Get();
  return b ? b->RectTransform.Get() : nullptr;
}

// The step is the longest distance to move, so the target is reached exactly and not overshot.
void MoveLocalTowards(engine::Transform& t, Vector3 target, float step) {
  t.SetLocalPosition(Vector3::MoveTowards(t.localPosition(), target, step));
}

}  // namespace

// --- shared ---

void BrevikGameStateBase::Awake() {
  // Assumes the character's component sits on the direct parent. Otherwise the handle stays empty,
  // which the states tolerate by skipping the character or, in the surf, finishing at once.
  if (engine::Transform* parent = transform().parent())
    brevikController = parent->gameObject().GetComponent<BrevikGameBrevikController>();
}

engine::RectTransform* BrevikGameStateBase::Brevik() const {
  BrevikGameBrevikController* c = brevikController.Get();
  return c ? c->Brevik.Get() : nullptr;
}

BrevikGameCurveDraw* BrevikGameStateBase::ParentCurveDraw() const {
  engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponent<BrevikGameCurveDraw>() : nullptr;
}

// Moves x alone, which leaves the heights to the easing that can run in the same frame. At 480
// units a second, a frame of 1/60 second shifts the buildings by 8.
void MoveSkylineLeft(BrevikGameBuildings& skyline, float seconds) {
  for (auto& h : skyline.Buildings)
    if (engine::RectTransform* rt = RectOf(h)) {
      Vector3 p = rt->transform().localPosition();
      p.x -= skyline.MoveSpeed * seconds;
      rt->transform().SetLocalPosition(p);
    }
}

// Gives the front building once it is more than one and a half widths left of the origin, at a
// width of 620 below x = -930, and null otherwise. A non-null result guarantees that `last` is set
// as well; with fewer than two buildings `last` is left untouched, so it must not be used after a
// null result.
BrevikGameBuilding* SkylineHeadToRecycle(BrevikGameBuildings& skyline, BrevikGameBuilding*& last) {
  if (skyline.Buildings.size() < 2) return nullptr;
  BrevikGameBuilding* head = skyline.Buildings.front().Get();
  last = skyline.Buildings.back().Get();
  engine::RectTransform* headRect = head ? head->RectTransform.Get() : nullptr;
  if (!headRect || !last || headRect->transform().localPosition().x >= -1.5f * skyline.BuildingWidth) return nullptr;
  return head;
}

void SendHeadToTail(BrevikGameBuildings& skyline, BrevikGameBuilding& head) {
  // Splicing relinks the list node without copying it. Callers need the old tail, so it has to be
  // fetched before this, or the building would be placed relative to itself.
  skyline.Buildings.splice(skyline.Buildings.end(), skyline.Buildings, skyline.Buildings.begin());
  skyline.SetRandomSprite(head);
}

void PlaceAfter(BrevikGameBuildings& skyline, BrevikGameBuilding& head, BrevikGameBuilding& last) {
  engine::RectTransform* headRect = head.RectTransform.Get();
  engine::RectTransform* lastRect = last.RectTransform.Get();
  // The tail's whole position is taken over, so the recycled building also joins at the tail's
  // current height.
  if (headRect && lastRect)
    headRect->transform().SetLocalPosition(lastRect->transform().localPosition() + Vector3(skyline.BuildingWidth, 0, 0));
}

// Buildings and character move by the same step, which keeps the feet on the roofs when they start
// level. Each keeps its own x, so the easing can be combined with the scroll.
void EaseSkylineTo(BrevikGameBuildings& skyline, engine::RectTransform* character, float y, float seconds) {
  const float step = skyline.ResetHeightSpeed * seconds;
  for (auto& h : skyline.Buildings)
    if (engine::RectTransform* rt = RectOf(h)) MoveLocalTowards(rt->transform(), Vector3(rt->transform().localPosition().x, y, 0), step);
  if (character) MoveLocalTowards(character->transform(), Vector3(character->transform().localPosition().x, y, 0), step);
}

namespace {

// The common scroll with the levelling of DrawingPattern and GameOver: only while the head
// building stands above `level`, everything eases down to it.
void ScrollAndLevel(BrevikGameBuildings& skyline, engine::RectTransform* character, float level) {
  const float dt = action::FrameTime();
  ScrollSkyline(skyline, dt, [&] {
    engine::RectTransform* head = skyline.Buildings.empty() ? nullptr : RectOf(skyline.Buildings.front());
    if (head && head->transform().localPosition().y > level) EaseSkylineTo(skyline, character, level, dt);
  });
}

// Brings x back to 0 after a surf has left the character off centre. The height is kept, since the
// levelling of the skyline takes care of it.
void ReturnHome(engine::RectTransform* character, float speed) {
  if (!character) return;
  const Vector3 p = character->transform().localPosition();
  if (p != Vector3::zero) MoveLocalTowards(character->transform(), Vector3(0, p.y, p.z), speed * action::FrameTime());
}

}  // namespace

// --- drawing the pattern ---

void BrevikGameStateDrawingPattern::StateEnter() {
  stateFinished = false;
  if (BrevikGameCurveDraw* draw = _CurveDrawHandler.Get()) draw->ResetCurve();
  StartRoutine(ShowAfterDelay(), "ShowCurve");
}

engine::Routine BrevikGameStateDrawingPattern::ShowAfterDelay() {
  co_await engine::Seconds(_ShowCurveDelay);
  // The curve drawing holds a callback into this state and calls it when the pattern is complete;
  // the guide is shown only now so that it does not precede the curve.
  if (BrevikGameCurveDraw* draw = _CurveDrawHandler.Get()) draw->ShowCurve([this] { OnFinishCurve(); });
  if (engine::GameObject* dotted = _DottedLineRoot.Get()) dotted->SetActive(true);
}

// Completion does not end the state directly: a second named routine keeps the finished curve in
// view for a while first.
void BrevikGameStateDrawingPattern::OnFinishCurve() { StartRoutine(FinishAfterDelay(), "FinishCurve"); }

engine::Routine BrevikGameStateDrawingPattern::FinishAfterDelay() {
  co_await engine::Seconds(_HideCurveDelay);
  stateFinished = true;
}

void BrevikGameStateDrawingPattern::StateUpdate() {
  // A tester's shortcut past the tracing: development builds only.
  if (engine::Application::isDevelopmentBuild() && engine::Input::GetKeyDown(engine::KeyCode::Space)) stateFinished = true;
  ReturnHome(Brevik(), _PlayerReturnSpeed);
  if (BrevikGameBuildings* skyline = _BuildingsData.Get()) ScrollAndLevel(*skyline, Brevik(), 50);
}

void BrevikGameStateDrawingPattern::StateExit() {
  // A pattern cut short leaves no curve to appear in the next state.
  StopRoutine("ShowCurve");
  // If left running, this routine could set stateFinished after the next StateEnter had cleared it
  // and end the new pattern early.
  StopRoutine("FinishCurve");
  if (BrevikGameCurveDraw* draw = _CurveDrawHandler.Get()) draw->HideIcePath();
  if (engine::GameObject* dotted = _DottedLineRoot.Get()) dotted->SetActive(false);
}

// --- the gap opening ---

void BrevikGameStatePatternFinished::StateEnter() {
  stateFinished = false;
  gapAdded = false;
  BrevikGameBuildings* skyline = _BuildingsData.Get();
  buildingsBeforeGap.clear();
  buildingsAfterGap.clear();
  // Cleared before the early return, so that with an empty skyline the first StateUpdate finds no
  // building and finishes the state.
  lastBuilding.Reset();
  if (!skyline || skyline->Buildings.empty()) return;
  // The tail at this moment is the last building before the gap. Its position drives both the
  // character's walk and the end of the state, so it is kept by handle while the list goes on
  // rotating.
  lastBuilding = skyline->Buildings.back();
  if (engine::RectTransform* rt = RectOf(lastBuilding)) buildingEndStartPointX = rt->transform().localPosition().x;
  buildingsBeforeGap.assign(skyline->Buildings.begin(), skyline->Buildings.end());
}

void BrevikGameStatePatternFinished::StateUpdate() {
  BrevikGameBuildings* skyline = _BuildingsData.Get();
  engine::RectTransform* last = RectOf(lastBuilding);
  if (!skyline || !last) {
    stateFinished = true;
    return;
  }
  const float width = skyline->BuildingWidth;
  // At a width of 620 this is x < -620, where the right edge of the last building is at -310 and
  // the gap lies open across the middle.
  if (last->transform().localPosition().x < -width) {
    stateFinished = true;
    return;
  }
  BrevikGameCurveDraw* draw = ParentCurveDraw();
  const float startHeight = draw ? draw->GetBuildingStartHeight() : 50;
  const float endHeight = draw ? draw->GetBuildingEndHeight() : 50;
  const float dt = action::FrameTime();
  engine::RectTransform* character = Brevik();
  ScrollSkyline(
      *skyline, dt,
      [&] {
        const float step = skyline->ResetHeightSpeed * dt;
        for (auto& h : buildingsBeforeGap)
          if (engine::RectTransform* rt = RectOf(h))
            MoveLocalTowards(rt->transform(), Vector3(rt->transform().localPosition().x, startHeight, 0), step);
        if (character)
          MoveLocalTowards(character->transform(), Vector3(character->transform().localPosition().x, startHeight, 0), step);
      },
      [&](BrevikGameBuilding& head, BrevikGameBuilding& tail) {
        engine::RectTransform* headRect = head.RectTransform.Get();
        engine::RectTransform* tailRect = tail.RectTransform.Get();
        if (!headRect || !tailRect) return;
        // The first building round leaves a building's width empty: the gap.
        const float gap = gapAdded ? width : 2 * width;
        gapAdded = true;
        // Buildings beyond the gap get the end height at once, off to the right, while those
        // before it are eased to the start height.
        headRect->transform().SetLocalPosition(Vector3(tailRect->transform().localPosition().x + gap, endHeight, 0));
        engine::Handle<BrevikGameBuilding> moved(&head);
        // Taking the building off the first list stops the easing above from pulling it back to
        // the start height.
        std::erase(buildingsBeforeGap, moved);
        buildingsAfterGap.push_back(moved);
      });
  if (character) {
    // Ties the walk to the scroll instead of to time. If the last building starts at 1240 and the
    // width is 620, u is 0 there, 0.5 at 465 and 1 at -310. With an edge offset of 40, the
    // character's x goes from 0 through -175 to -350 and is then held by the clamp.
    const float u = engine::Mathf::Clamp01(engine::Mathf::InverseLerp(buildingEndStartPointX, -0.5f * width, last->transform().localPosition().x));
    Vector3 p = character->transform().localPosition();
    p.x = engine::Mathf::Lerp(0, -0.5f * width - _BuildingEdgeOffset, u);
    character->transform().SetLocalPosition(p);
  }
}

// --- the surf ---

void BrevikGameStateSurfing::SetTotalDistanceAtEachPoint() {
  positions.clear();
  // Copies the line's points on entering, so changes to the line during the surf do not affect the
  // path.
  if (engine::LineRenderer* line = _LineData.Get()) positions = line->positions();
  // Builds running totals: segments of 3 and 4 give 0, 3 and 7. The first entry stays 0, and both
  // vectors have the same length, so an index into one fits the other.
  distancesAtEachPoint.assign(positions.size(), 0);
  for (std::size_t i = 1; i < positions.size(); ++i)
    distancesAtEachPoint[i] = distancesAtEachPoint[i - 1] + Vector3::Distance(positions[i - 1], positions[i]);
}

int BrevikGameStateSurfing::GetClosestPosition(float moved) const {
  // Finds the first point strictly beyond the distance moved: with totals 0, 3 and 7, a distance
  // of 2 gives index 1 and 3 gives index 2. Past the end it gives the last index, and -1 when
  // there are no points.
  for (std::size_t i = 0; i < distancesAtEachPoint.size(); ++i)
    if (distancesAtEachPoint[i] > moved) return static_cast<int>(i);
  return static_cast<int>(distancesAtEachPoint.size()) - 1;
}

void BrevikGameStateSurfing::DrawPathPoints(float t) {
  BrevikGameCurveDraw* draw = ParentCurveDraw();
  // Passes the elapsed share of the drawing time, which goes above 1 once the time is over. A draw
  // time of zero skips the drawing and avoids dividing by it.
  if (draw && _IceDrawTime > 0) draw->DrawIcePathPoint(t / _IceDrawTime);
}

void BrevikGameStateSurfing::StateEnter() {
  stateFinished = reachedFirstPoint = reachedLastPoint = reachedOtherSide = false;
  distanceMoved = 0;
  icePathTimer = 0;
  // The rooftops stand still during the surf, so the background is stopped with them.
  BrevikGameParallaxEffect::Paused = true;
  engine::RectTransform* character = Brevik();
  const Vector3 local = character ? character->transform().localPosition() : Vector3();
  playerStartPosLocalX = local.x;
  BrevikGameCurveDraw* draw = ParentCurveDraw();
  // The landing spot mirrors the take-off: from x = -350 the character lands at 350, at the height
  // of the buildings beyond the gap.
  playerEndPosLocal = Vector3(-playerStartPosLocalX, draw ? draw->GetBuildingEndHeight() : local.y, local.z);
  SetTotalDistanceAtEachPoint();
  if (BrevikGameBrevikController* c = brevikController.Get()) c->Surf();
  if (engine::GameObject* show = ObjectToShowWhenSurfing.Get()) show->SetActive(true);
}

void BrevikGameStateSurfing::StateUpdate() {
  const float dt = action::FrameTime();
  icePathTimer += dt;
  // The ice runs on its own timer from the moment of entering, so it is already forming while the
  // character jumps to the curve.
  DrawPathPoints(icePathTimer);
  const float step = _JumpSpeed * dt;
  engine::RectTransform* character = Brevik();
  BrevikGameBrevikController* controller = brevikController.Get();
  // Without a character or a curve there is nothing to ride, so the state ends and the game moves
  // on. The indexing below relies on this check.
  if (!character || positions.empty()) {
    stateFinished = true;
    return;
  }
  engine::Transform& t = character->transform();
  const int n = static_cast<int>(positions.size());
  if (!reachedFirstPoint) {
    // The points are in world units and the speed in canvas units, so the step is scaled: at a
    // scale of 0.5, 420 units a second become 210 in the world.
    t.SetPosition(Vector3::MoveTowards(t.position(), positions[0], step * t.lossyScale().x));
    // The index is limited so that a curve of a single point uses that point twice.
    if (controller) controller->RotateTowardsWithPoints(positions[0], positions[static_cast<std::size_t>(std::min(1, n - 1))]);
    if (Vector3::Distance(t.position(), positions[0]) < 0.1f) {
      reachedFirstPoint = true;
      if (BrevikGameAudio* audio = ControllerAudio()) audio->OnSurfStart();
    }
  } else if (!reachedLastPoint) {
    if (engine::TrailRenderer* trail = _BrevikTrail.Get()) trail->SetEmitting(true);
    // Along the line in its own (world) units: the speed is the canvas's units a second.
    distanceMoved += step * t.lossyScale().x;
    const int i = std::clamp(GetClosestPosition(distanceMoved), 0, n - 1);
    // The character jumps from point to point without interpolation; the motion looks even because
    // the smoothed points lie close together.
    t.SetPosition(positions[static_cast<std::size_t>(i)]);
    if (controller) controller->SetRotationWithPoints(t.position(), positions[static_cast<std::size_t>(std::min(i + 1, n - 1))]);
    // The last index is chosen as soon as the distance passes the second-last point, so the ride
    // ends on the final segment.
    if (i + 1 == n) {
      reachedLastPoint = true;
      if (BrevikGameAudio* audio = ControllerAudio()) audio->OnSurfEnd();
    }
  } else if (!reachedOtherSide) {
    if (engine::TrailRenderer* trail = _BrevikTrail.Get()) trail->SetEmitting(false);
    // This leg is in local coordinates, so the step is not scaled. At a jump speed of 420 the
    // factor makes it 3360 units a second.
    MoveLocalTowards(t, playerEndPosLocal, 8 * step);
    if (controller) controller->RotateTowardsWithPoints(Vector3::zero, Vector3::zero);
    if (Vector3::Distance(t.localPosition(), playerEndPosLocal) < 0.1f) reachedOtherSide = true;
  } else {
    // Removes the remaining tolerance of up to 0.1, so the character lands exactly at the height
    // of the roof.
    t.SetLocalPosition(playerEndPosLocal);
    if (controller) controller->ResetRotation();
    stateFinished = true;
  }
}

void BrevikGameStateSurfing::HideObjectToShow() {
  engine::GameObject* show = ObjectToShowWhenSurfing.Get();
  if (!show) return;
  engine::Animator* animator = show->GetComponent<engine::Animator>();
  if (!animator) animator = show->GetComponentInChildren<engine::Animator>();
  // With an animator on the object or below it, the object stays active so that its closing
  // animation can play; without one it is switched off at once.
  if (animator) animator->SetTrigger("End");
  else show->SetActive(false);
}

void BrevikGameStateSurfing::StateExit() {
  // The flag is static and outlives the state, so the background would stay frozen if it were not
  // cleared here.
  BrevikGameParallaxEffect::Paused = false;
  if (BrevikGameBrevikController* c = brevikController.Get()) c->Run();
  HideObjectToShow();
}

// --- game over ---

void BrevikGameStateGameOver::Start() {
  // Remembers the roof height at the start of the scene, which the levelling in StateUpdate later
  // returns to.
  if (BrevikGameBuildings* skyline = _BuildingsData.Get(); skyline && !skyline->Buildings.empty())
    if (engine::RectTransform* head = RectOf(skyline->Buildings.front())) localYPosition = head->transform().localPosition().y;
}

void BrevikGameStateGameOver::StateEnter() {
  if (BrevikGameCurveDraw* draw = _CurveDrawHandler.Get()) draw->HideIcePath();
  stateFinished = false;
  stopMoving = false;
  timer = 0;
}

void BrevikGameStateGameOver::StateUpdate() {
  // Once the popup is up the scene stands still, and this also keeps the block below from running
  // twice.
  if (stopMoving) return;
  timer += action::FrameTime();
  // There is no return in this block, so the character and skyline still make one last move in the
  // frame that opens the popup.
  if (timer > _DelayBeforeEnd) {
    if (BrevikGameAudio* audio = ControllerAudio()) audio->OnSuccess();
    if (BrevikGameBrevikController* c = brevikController.Get()) c->Stop();
    if (AnimatedOmrikPopup* popup = _GameOverPopup.Get()) popup->Show();
    BrevikGameParallaxEffect::Paused = true;
    stopMoving = true;
  }
  ReturnHome(Brevik(), _PlayerReturnSpeed);
  if (BrevikGameBuildings* skyline = _BuildingsData.Get()) ScrollAndLevel(*skyline, Brevik(), localYPosition);
}

void BrevikGameStateGameOver::OnClickPlayAgain() {
  if (AnimatedOmrikPopup* popup = _GameOverPopup.Get()) popup->Hide();
  // Only asks for the change of state; the running animation and the background are restored in
  // StateExit.
  stateFinished = true;
}

void BrevikGameStateGameOver::OnClickGoBack() {
  if (GoBack) GoBack();
}

// Undoes the stop and the pause from the end of StateUpdate, and is harmless when the state is
// left before the delay has passed.
void BrevikGameStateGameOver::StateExit() {
  if (BrevikGameBrevikController* c = brevikController.Get()) c->Run();
  BrevikGameParallaxEffect::Paused = false;
}

}  // namespace OmrikVault
