/*
 * Builds a line from a curve's control points, lays dots along it over time and checks the pointer
 * against those dots in order. ResetCurve chooses the pattern and clears the old dots, so it comes
 * before ShowCurve, which starts SpawnPoints. A dot's pointer entry calls back into
 * OnGesturePointComplete, which moves mGesturePointIndex forward. The ice path reuses the same
 * dots with a counter of its own, currentDrawnPoint. The hand hint runs separately and reads just
 * the line it is given.
 */
#include "minigames/action/brevik/BrevikGameCurveDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/action/brevik/BrevikGameCharacter.h"
#include "minigames/action/shared/ActionInput.h"

namespace OmrikVault {

using engine::Vector3;

// --- gesture point ---

void BrevikGameGesturePoint::Initialise(std::function<void(engine::PointerEventData&)> onGestureEnter) {
  mOnGestureEnter = std::move(onGestureEnter);
  mComplete = false;
  if (engine::GameObject* o = _ParticleIncomplete.Get()) o->SetActive(true);
}

void BrevikGameGesturePoint::SetRaycastTarget(bool state) {
  if (engine::Image* image = _Image.Get()) image->SetRaycastTarget(state);
}

bool BrevikGameGesturePoint::IsRaycastTarget() const {
  engine::Image* image = _Image.Get();
  return image && image->raycastTarget();
}

void BrevikGameGesturePoint::SetComplete() {
  mComplete = true;
  if (engine::GameObject* o = _ParticleIncomplete.Get()) o->SetActive(false);
  if (engine::GameObject* o = _ParticleComplete.Get()) o->SetActive(true);
}

// Hides the picture through its alpha and leaves the dot's own object active, since DrawPathPoint
// later starts a routine on it.
void BrevikGameGesturePoint::ResetPathPoint() {
  if (engine::Image* image = _Image.Get()) {
    engine::Color c = image->color();
    c.a = 0;
    image->SetColor(c);
  }
  for (auto* h : {&_ParticleIncomplete, &_ParticleComplete, &_SurfingPath})
    if (engine::GameObject* o = h->Get()) o->SetActive(false);
}

bool BrevikGameGesturePoint::HasIceTile() const {
  engine::GameObject* tile = _SurfingPath.Get();
  return tile && tile->activeSelf();
}

// The offset is added to the present position, so a second call would lower the dot by another
// 120. DrawIcePathPoint's counter keeps it to one call per dot between two HideIcePath calls.
void BrevikGameGesturePoint::DrawPathPoint(Vector3 spawnPosition) {
  Vector3 local = transform().localPosition();
  local.y += cIcePathBrevikOffset;
  transform().SetLocalPosition(local);
  // Stored before the jump to the spawn point, because FlyIn needs the resting place as its goal.
  targetPosition = local;
  // The tile flies in from the spawn point, measured in the parent's units.
  const engine::Transform* parent = transform().parent();
  transform().SetLocalPosition(parent ? parent->InverseTransformPoint(spawnPosition) : spawnPosition);
  StartRoutine(FlyIn(), "FlyIn");
  if (engine::GameObject* tile = _SurfingPath.Get()) tile->SetActive(true);
}

engine::Routine BrevikGameGesturePoint::FlyIn() {
  // A fixed step, taken from the first frame's time.
  const float step = action::FrameTime() * cIcePathMoveSpeed;
  while (Vector3::Distance(transform().localPosition(), targetPosition) > 0.1f) {
    // A zero first frame time would give a step of 0 and a loop without end, so 5 units stand in,
    // which is what 300 units a second gives at 60 frames a second.
    transform().SetLocalPosition(Vector3::MoveTowards(transform().localPosition(), targetPosition, step > 0 ? step : 5.0f));
    co_await engine::NextFrame();
  }
}

void BrevikGameGesturePoint::OnPointerEnter(engine::PointerEventData& eventData) {
  if (mOnGestureEnter) mOnGestureEnter(eventData);
}

// --- curve draw ---

void BrevikGameCurveDraw::Awake() {
  // The size is taken once here, and ShowCurve scales the curve's fractions by it.
  if (engine::RectTransform* root = _LinesRoot.Get()) {
    mCanvasWidth = root->rect().width;
    mCanvasHeight = root->rect().height;
  }
}

// Null when there is no data or the index is out of range; callers then use height 0 or lay no
// points.
const BrevikGameCurve* BrevikGameCurveDraw::Curve() const {
  if (!_CurveData || mPatternIndex < 0 || static_cast<std::size_t>(mPatternIndex) >= _CurveData->Curves.size()) return nullptr;
  return &_CurveData->Curves[static_cast<std::size_t>(mPatternIndex)];
}

// A StartHeight of 0.5 gives 0.5 x 600 + 50 = 350 with the default variance; without a curve the
// result is 50.
float BrevikGameCurveDraw::GetBuildingStartHeight() const {
  const BrevikGameCurve* c = Curve();
  return (c ? c->StartHeight : 0) * _BuildingHeightVariance + heightOffset;
}

float BrevikGameCurveDraw::GetBuildingEndHeight() const {
  const BrevikGameCurve* c = Curve();
  return (c ? c->EndHeight : 0) * _BuildingHeightVariance + heightOffset;
}

// With 250 vertices and a limit of 100, point 50 lies on vertex 125 and point 99 on 247. For i
// below the limit the result stays below the vertex count. The product is formed in 64 bits so
// that it cannot overflow an int.
int BrevikGameCurveDraw::VertexOfGesturePoint(int i, int vertices, int limit) {
  return limit > 0 ? static_cast<int>(static_cast<long long>(vertices) * i / limit) : 0;
}

// Reopens tracing for a new pattern but leaves currentDrawnPoint alone; HideIcePath is what
// rewinds the ice path.
void BrevikGameCurveDraw::ResetCurve() {
  if (engine::LineRenderer* line = _LineRenderer.Get()) line->SetPositionCount(0);
  mGesturePointIndex = 0;
  mPatternIndex = PatternIndex ? PatternIndex() : 0;
  for (auto* root : {static_cast<engine::GameObject*>(_LinesRoot ? &_LinesRoot.Get()->gameObject() : nullptr), _GesturePointRoot.Get()})
    if (root)
      for (engine::Transform* child : root->transform().children()) engine::GameObject::Destroy(&child->gameObject());
  _GesturePoints.clear();
  currentPoints.clear();
  mGestureCompleted = false;
}

void BrevikGameCurveDraw::ShowCurve(std::function<void()> onComplete) {
  mOnCompleteCurve = std::move(onComplete);
  engine::RectTransform* root = _LinesRoot.Get();
  // Fractions are measured from the area's middle: x = 0.25 in a width of 800 lands at -200, and
  // 0.5 at 0.
  if (const BrevikGameCurve* curve = Curve(); curve && root && _Point)
    for (const BrevikGameCurvePoint& p : curve->PointPositions)
      if (engine::GameObject* point = _Point(root->transform()))
        point->transform().SetLocalPosition(Vector3((p.x - 0.5f) * mCanvasWidth, (p.y - 0.5f) * mCanvasHeight, 0));
  if (BrevikGameCurvedLineRenderer* smoother = _CurvedLineRenderer.Get()) smoother->Initialise();
  _GesturePoints.clear();
  currentPoints.clear();
  StartRoutine(SpawnPoints(), "SpawnPoints");
}

engine::Routine BrevikGameCurveDraw::SpawnPoints() {
  if (BrevikGameAudio* audio = Audio ? Audio() : nullptr) audio->OnShowGestureStart();
  float t = 0;
  int drawn = 0;
  while (t < _CurveDrawTime) {
    t += action::FrameTime();
    // The dot count follows elapsed time, not frames: a quarter of the draw time gives 25 of 100.
    // The cap at 1 keeps an overshooting last frame from asking for more than the limit.
    const int target = static_cast<int>(std::trunc(static_cast<float>(_GesturePointsLimit) * std::min(t / _CurveDrawTime, 1.0f)));
    engine::LineRenderer* line = _LineRenderer.Get();
    engine::GameObject* root = _GesturePointRoot.Get();
    const int vertices = line ? line->positionCount() : 0;
    // A slow frame lays several dots at once; going from 25 to 40 makes dots 25 to 39.
    for (int i = drawn; i < target && line && root && vertices > 0 && _GesturePoint; ++i) {
      const Vector3 at = line->GetPosition(VertexOfGesturePoint(i, vertices, _GesturePointsLimit));
      engine::GameObject* made = _GesturePoint(root->transform());
      if (!made) continue;
      // Only x and y come from the line; z is the root's, which keeps the dots in its plane.
      made->transform().SetPosition(Vector3(at.x, at.y, root->transform().position().z));
      auto* point = made->GetComponent<BrevikGameGesturePoint>();
      if (!point) continue;
      _GesturePoints.emplace_back(point);
      // Pushed together with the dot's handle, after both checks, so that one index means the same
      // dot in both lists.
      currentPoints.push_back(made->transform().position());
      point->Initialise([this](engine::PointerEventData& e) { OnGesturePointComplete(e.position); });
    }
    drawn = std::max(drawn, target);
    co_await engine::NextFrame();
  }
  if (BrevikGameAudio* audio = Audio ? Audio() : nullptr) audio->OnShowGestureEnd();
  // Done after the last dot is laid, so the first dot is switched on with the whole path in place.
  if (!_GesturePoints.empty())
    if (BrevikGameGesturePoint* first = _GesturePoints.front().Get()) first->SetRaycastTarget(true);
  if (engine::LineRenderer* dotted = _DottedLine.Get()) dotted->SetPositions(currentPoints);
}

// There is no bounds check, so i must be a valid index into _GesturePoints; a dot that no longer
// exists is skipped.
void BrevikGameCurveDraw::CompletePoint(int i) {
  if (BrevikGameGesturePoint* p = _GesturePoints[static_cast<std::size_t>(i)].Get()) {
    p->SetRaycastTarget(false);
    p->SetComplete();
  }
}

void BrevikGameCurveDraw::OnGesturePointComplete(engine::Vector2 screenPoint) {
  if (mGestureCompleted || _GesturePoints.empty()) return;
  if (BrevikGameAudio* audio = Audio ? Audio() : nullptr) audio->OnDraw();
  engine::GameObject* root = _GesturePointRoot.Get();
  if (!root) return;
  // The pointer and the dots compared in the dots' parent's units (the canvas's own), so the
  // reach is the same at every screen size.
  Vector3 pointer(screenPoint.x, screenPoint.y, 0);
  // Without a rectangle, or when the conversion fails, the raw screen point is used as the world
  // position.
  if (auto* rect = root->GetComponent<engine::RectTransform>()) {
    const engine::Canvas* canvas = root->GetComponentInParent<engine::Canvas>();
    Vector3 world;
    if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, canvas ? canvas->EventCamera() : nullptr,
                                                                         world))
      pointer = world;
  }
  const Vector3 local = root->transform().InverseTransformPoint(pointer);
  const int count = static_cast<int>(_GesturePoints.size());
  const int start = mGesturePointIndex;
  // One entry tests a short run only, for example dots 40 to 44 from index 40. The loop stops at
  // the first dot out of reach, so no dot is skipped.
  const int limit = std::min(start + _CheckForExtraPointsLimit, _GesturePointsLimit);
  while (mGesturePointIndex < limit && mGesturePointIndex < count) {
    BrevikGameGesturePoint* p = _GesturePoints[static_cast<std::size_t>(mGesturePointIndex)].Get();
    if (!p) break;
    const Vector3 at = p->transform().localPosition();
    const float dx = at.x - local.x, dy = at.y - local.y;
    // Squared distances spare the root. With a reach of 10, offsets of 6 and 7 give 85 and
    // complete the dot, while 6 and 8 give exactly 100 and do not.
    if (dx * dx + dy * dy >= _MinDistance * _MinDistance) break;
    CompletePoint(mGesturePointIndex);
    ++mGesturePointIndex;
  }
  // Completing dot 99 moves the index to 100, which the clamp brings back to 99 so the lookup
  // below stays in range.
  mGesturePointIndex = std::clamp(mGesturePointIndex, 0, count - 1);
  if (BrevikGameGesturePoint* next = _GesturePoints[static_cast<std::size_t>(mGesturePointIndex)].Get()) next->SetRaycastTarget(true);
  // With a limit of 100 the threshold is 95, so index 96 ends the trace and dots 96 to 99 are
  // completed here, which also switches off the target just enabled above.
  if (mGesturePointIndex > static_cast<int>(std::trunc(static_cast<float>(_GesturePointsLimit) * 0.95f))) {
    for (int i = mGesturePointIndex; i < std::min(_GesturePointsLimit, count); ++i) CompletePoint(i);
    // Set before the callback: if that calls ResetCurve, the flag it clears must stay cleared.
    // Until then the flag makes further pointer entries return early.
    mGestureCompleted = true;
    if (mOnCompleteCurve) mOnCompleteCurve();
  }
}

void BrevikGameCurveDraw::HideIcePath() {
  for (auto& h : _GesturePoints)
    if (BrevikGameGesturePoint* p = h.Get()) p->ResetPathPoint();
  currentDrawnPoint = -1;
}

// Expects progress from 0 to 1 and catches up on every dot since the last call. With 100 points,
// 0.5 gives dot 49. Progress that stands still or falls back draws nothing, and neither does an
// end equal to the last index, so dot 98 is the furthest to get a tile.
void BrevikGameCurveDraw::DrawIcePathPoint(float progress) {
  const int last = static_cast<int>(currentPoints.size()) - 1;
  const int end = static_cast<int>(std::trunc(static_cast<float>(last) * progress));
  if (currentDrawnPoint >= end || end >= last) return;
  engine::RectTransform* spawn = _IcePathSpawnPoint.Get();
  const Vector3 from = spawn ? spawn->transform().position() : Vector3();
  for (int i = currentDrawnPoint + 1; i <= end; ++i)
    if (i >= 0 && static_cast<std::size_t>(i) < _GesturePoints.size())
      if (BrevikGameGesturePoint* p = _GesturePoints[static_cast<std::size_t>(i)].Get()) p->DrawPathPoint(from);
  currentDrawnPoint = end;
}

// --- hand hint ---

void BrevikGameOnboarding::Start() { StartRoutine(Onboarding(), "Onboarding"); }

// Reads the input directly rather than events on the hand, so a press anywhere counts.
void BrevikGameOnboarding::Update() {
  if (engine::Input::GetMouseButtonDown(0) || engine::Input::touchCount() > 0) gameObject().SetActive(false);
}

// Each round ends by starting the routine anew, which repeats the wait and reads the line again,
// so the hint follows a changed pattern.
engine::Routine BrevikGameOnboarding::Onboarding() {
  while (!_LineData || _LineData.Get()->positionCount() < 1) co_await engine::NextFrame();
  co_await engine::Seconds(_TimerBeforeOnboarding);
  // Looked up again because the line may have been destroyed during the wait.
  engine::LineRenderer* line = _LineData.Get();
  if (!line) co_return;
  // A copy, so the glide can finish even if the line is cleared meanwhile. A line cleared during
  // the wait gives an empty copy, and the routine starts over.
  const std::vector<Vector3> positions = line->positions();
  if (positions.empty()) {
    StartRoutine(Onboarding(), "Onboarding");
    co_return;
  }
  auto setAlpha = [this](float a) {
    if (engine::Image* i = _Image.Get()) {
      engine::Color c = i->color();
      c.a = a;
      i->SetColor(c);
    }
  };
  transform().SetPosition(positions.front() + _HandOffset);
  setAlpha(0);
  for (float t = 0; t < 1; t += action::FrameTime()) {
    setAlpha(t);
    co_await engine::NextFrame();
  }
  const int n = static_cast<int>(positions.size());
  for (float t = 0; t < _HandTransitionTime;) {
    t += action::FrameTime();
    // With 200 vertices, a quarter of the time puts the hand on vertex 50. The lower bound is 1
    // because the hand already stood on vertex 0, and the upper bound absorbs the last frame's
    // overshoot. For a single vertex the clamp yields 1, which the min on the next line turns into
    // 0.
    const int at = std::clamp(static_cast<int>(std::trunc(t / _HandTransitionTime * static_cast<float>(n))), 1, std::max(1, n - 1));
    transform().SetPosition(positions[static_cast<std::size_t>(std::min(at, n - 1))] + _HandOffset);
    co_await engine::NextFrame();
  }
  for (float t = 0; t < 1; t += action::FrameTime()) {
    setAlpha(1 - t);
    co_await engine::NextFrame();
  }
  // The fade loop stops a little above zero, so the alpha is set exactly to keep the hand
  // invisible through the next wait.
  setAlpha(0);
  StartRoutine(Onboarding(), "Onboarding");
}

}  // namespace OmrikVault
