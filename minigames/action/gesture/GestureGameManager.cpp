/*
 * Runs a tracing round from choosing the pattern to the firework press. SetState is the one place
 * where the state changes: it runs the exit step, stores the new state, then runs the enter step,
 * with an event after each step. Entering WatchingPattern builds the line, Update reveals it and
 * then tests the pointer against one piece at a time, and the press on the armed button enters
 * PatternSuccess. Between state changes, the showing, attempting and waiting flags decide what a
 * frame does. The renderer, button and analytics are optional, and each use checks for null.
 */
#include "minigames/action/gesture/GestureGameManager.h"

#include "base/DebugUtils.h"
#include "base/Extensions.h"
#include "base/MessageFilter.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/action/gesture/GestureGamePatternDataHandler.h"
#include "minigames/action/gesture/GestureGamePatternRenderer.h"
#include "minigames/action/gesture/ZorbelGestureGameManager.h"
#include "minigames/action/shared/ActionInput.h"
#include "minigames/shared/MinigameRealm.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

using engine::Vector3;

void GestureGameManager::Start() {
  if (GestureGamePatternDataHandler* data = _DataHandler.Get()) {
    data->Load();
    // Shuffles the handler's own list in place, so ChoosePattern can walk it in index order and
    // still play a mixed sequence.
    if (data->GestureGamePatterns) ListExtensions::Shuffle(data->GestureGamePatterns->Patterns);
  }
  // Holds the starting moment, not a duration; OnDestroy subtracts it from the time then.
  mSessionTime = action::Now();
  mIsWaitingToClick = false;
}

void GestureGameManager::Update() {
  if (!mInitialised) {
    Initialise();
    return;
  }
  if (mIsShowingPattern) RevealStep();
  else if (mIsAttemptingPattern && !mIsWaitingToClick) TrackPatternUpdate();
}

void GestureGameManager::Initialise() {
  // Set before the state change, so Update runs this step only once.
  mInitialised = true;
  SetState(GestureGameState::Initialised);
}

void GestureGameManager::ShowPattern() {
  mIsShowingPattern = true;
  mTimer = mTimeBetweenDrawPieces;
}

// The timer makes the reveal skip a frame between pieces: at a frame time of 0.016, the 0.001 left
// after a draw drops to -0.015 in the next frame, which draws nothing, and the frame after that
// draws again.
void GestureGameManager::RevealStep() {
  if (mTimer > 0) {
    mTimer -= action::FrameTime();
    return;
  }
  mTimer = 0.001f;
  if (GestureGamePatternRenderer* renderer = _PatternRenderer.Get()) renderer->DrawParticles(mNumDrawnPieces);
  ++mNumDrawnPieces;
  if (mNumDrawnPieces >= static_cast<int>(mCurrentPattern.PatternPieces.size())) {
    mIsShowingPattern = false;
    // Reset here because ShowPattern does not do it, and the next reveal must begin at piece 0.
    mNumDrawnPieces = 0;
    SetState(GestureGameState::AttemptingPattern);
  }
}

void GestureGameManager::TrackPatternUpdate() {
  const auto& pieces = mCurrentPattern.PatternPieces;
  // The index equals the piece count once the last piece is hit, and stays there until the state
  // is left; an empty line is stopped here too.
  if (mPieceToHitNext < 0 || mPieceToHitNext >= static_cast<int>(pieces.size())) return;
  const GestureGamePatternGenerator::PatternPiece& piece = pieces[static_cast<std::size_t>(mPieceToHitNext)];
  const engine::Vector2 screen = action::PointerPosition();
  // Raw screen coordinates are the fallback when there is no canvas or the projection fails. The
  // piece's own z is used in both cases, so depth adds no difference to the hit test.
  Vector3 pointer(screen.x, screen.y, piece.Position.z);
  // Through the drawing canvas's camera onto its plane (an overlay's world units are pixels).
  if (GestureGamePatternRenderer* renderer = _PatternRenderer.Get())
    if (auto* rect = renderer->CanvasRect()) {
      const engine::Canvas* canvas = rect->gameObject().GetComponentInParent<engine::Canvas>();
      Vector3 world;
      if (engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screen, canvas ? canvas->EventCamera() : nullptr,
                                                                           world))
        pointer = Vector3(world.x, world.y, piece.Position.z);
    }
  if (!piece.IsWithinRadius(pointer)) return;
  if (ZorbelGestureGameManager* game = _GameManager.Get())
    game->PlayGestureDrawAudio(static_cast<float>(mPieceToHitNext) / static_cast<float>(pieces.size()));
  if (GestureGamePatternRenderer* renderer = _PatternRenderer.Get()) renderer->SetCompletedTarget(mPieceToHitNext, piece.Position);
  ++mPieceToHitNext;
  if (mPieceToHitNext == static_cast<int>(pieces.size())) {
    mIsAttemptingPattern = false;
    if (ZorbelGestureGameManager* game = _GameManager.Get()) game->GoToFireWorks();
    // The state remains AttemptingPattern until the button is pressed, so a new press can still
    // turn the attempt flag on; this flag is what keeps Update from tracking then.
    mIsWaitingToClick = true;
    SetFireworkArmed(true);
  }
}

void GestureGameManager::SetFireworkArmed(bool armed) {
  // The button lies on the ground, out of view until the camera goes down to it: it is shown
  // only while it waits for its press.
  if (engine::Button* button = _FireworkButton.Get()) {
    button->gameObject().SetActive(armed);
    button->SetInteractable(armed);
  }
  if (engine::GameObject* particle = _FireworkParticle.Get()) particle->SetActive(armed);
  if (PulseEffect* pulse = _FireworkButtonPulse.Get()) pulse->SetEnabled(armed);
}

void GestureGameManager::OnClickFireworks() {
  // Only an armed button counts: the pattern completes once, and never before it is traced.
  if (!mIsWaitingToClick) return;
  SetState(GestureGameState::PatternSuccess);
  mIsWaitingToClick = false;
}

void GestureGameManager::SetState(GestureGameState nextState) {
  // Asking for the current state again does nothing: no events, no second analytics entry, no new
  // pattern.
  if (nextState == mGameState) return;
  const GestureGameState previous = mGameState;
  // During the exit step and its event, CurrentState still returns the state being left.
  ExitState(previous);
  ExitStateEvent.Invoke(previous);
  // Stored before the enter step: the enter event of Initialised starts a round, which enters
  // WatchingPattern from within this call, and that inner change must stand.
  mGameState = nextState;
  EnterState(nextState);
  EnterStateEvent.Invoke(nextState);
}

void GestureGameManager::ExitState(GestureGameState state) {
  if (state == GestureGameState::AttemptingPattern) {
    mIsAttemptingPattern = false;
    // The next trace starts from the first piece; lifting the finger does not come through here,
    // so progress within a trace is kept.
    mPieceToHitNext = 0;
  }
}

namespace {

MinigamesEventsManager* Minigames() {
  EventsManager* events = EventsManager::Get();
  return events ? events->GetMinigamesEventsManager() : nullptr;
}

}  // namespace

void GestureGameManager::EnterState(GestureGameState state) {
  switch (state) {
    case GestureGameState::WatchingPattern:
      if (MinigamesEventsManager* m = Minigames()) m->AnalyticsPlayedGames(ActivityID::GestureGame, "", CurrentMinigameRealm());
      else DebugUtils::LogMessage(MessageFilter::Analytics, "EventsManager.Get == null");
      CreatePattern();
      // RevealStep draws before it checks the count, so an empty line must not start a reveal.
      if (!mCurrentPattern.PatternPieces.empty()) ShowPattern();
      break;
    case GestureGameState::PatternSuccess:
      ++mCompletedGames;
      if (MinigamesEventsManager* m = Minigames()) m->AnalyticsTotalCompletedGames(ActivityID::GestureGame, CurrentMinigameRealm(), "");
      else DebugUtils::LogMessage(MessageFilter::Analytics, "EventsManager.Get == null");
      SetFireworkArmed(false);
      break;
    default: break;
  }
}

// Returns a pointer into the handler's list, or null when there is no pattern to play.
const GestureGamePattern* GestureGameManager::ChoosePattern() {
  GestureGamePatternDataHandler* data = _DataHandler.Get();
  const GestureGamePatternContainer* container = data && data->GestureGamePatterns ? &*data->GestureGamePatterns : nullptr;
  if (!DebugUtils::AssertMessage(container != nullptr && !container->Patterns.empty(), "No GesturePatterns have been created!"))
    return nullptr;
  const int count = static_cast<int>(container->Patterns.size());
  // -1 marks that nothing has been chosen yet, which calls for a random start; after that the
  // index steps through the list and wraps. With 5 patterns and a start at 3, the order is 3, 4,
  // 0, 1, 2. The index moves on even when the debug pattern replaces the choice.
  mPatternIndex = mPatternIndex == -1 ? engine::Random::Shared().Range(0, count) : (mPatternIndex + 1) % count;
  const GestureGamePattern* pattern = container->GetPattern(mPatternIndex);
  if (_UseDebugPattern) {
    if (const GestureGamePattern* debug = container->GetPattern(_DebugPattern)) pattern = debug;
    else DebugUtils::LogError("Gesture debug pattern '{0}' does not exist; playing '{1}' instead", _DebugPattern, pattern->Name);
  }
  return pattern;
}

void GestureGameManager::CreatePattern() {
  // Cleared first, so a failed choice leaves an empty line and name instead of the previous
  // round's.
  mCurrentPattern = {};
  mCurrentPatternName.clear();
  const GestureGamePattern* pattern = ChoosePattern();
  if (!pattern) return;
  std::vector<Vector3> points;
  points.reserve(pattern->PatternPoints.size());
  for (const GestureGamePatternPoint& p : pattern->PatternPoints) points.push_back(p.ToVector3());
  // The points are scaled before the curve is generated, while the radius is passed as set and
  // does not grow with the canvas.
  mCurrentPattern = GestureGamePatternGenerator::GenerateCurvedLine(ScalePointsToCanvas(points), _DebugRadius, pattern->IsLooping);
  mCurrentPatternName = pattern->Name;
  if (GestureGamePatternRenderer* renderer = _PatternRenderer.Get()) renderer->InitialisePattern(mCurrentPattern);
}

std::vector<Vector3> GestureGameManager::ScalePointsToCanvas(const std::vector<Vector3>& points) const {
  std::vector<Vector3> out;
  out.reserve(points.size());
  GestureGamePatternRenderer* renderer = _PatternRenderer.Get();
  engine::RectTransform* rect = renderer ? renderer->CanvasRect() : nullptr;
  // Without a canvas the points come back unscaled, still in percent.
  if (!rect) return points;
  const engine::Vector2 offsetMin = renderer->GetCanvasOffSetMin();
  const engine::Vector2 size = renderer->GetCanvasSizeDelta();
  const float z = renderer->GetCanvasWorldPosition().z;
  const engine::Transform* parent = rect->transform().parent();
  // Offsets are measured from the anchors' point in the parent's rectangle.
  engine::Vector2 anchor;
  if (parent)
    if (const auto* parentRect = parent->gameObject().GetComponent<engine::RectTransform>()) {
      const engine::Rect r = parentRect->rect();
      anchor = engine::Vector2(r.xMin() + r.width * rect->anchorMin().x, r.yMin() + r.height * rect->anchorMin().y);
    }
  for (const Vector3& p : points) {
    // For example, with anchor.x 0, offsetMin.x -400 and size.x 800, a point at 25 percent lands
    // at -400 + 200 = -200, and one at 50 percent at 0.
    Vector3 local(anchor.x + offsetMin.x + size.x * p.x / 100.0f, anchor.y + offsetMin.y + size.y * p.y / 100.0f, 0);
    Vector3 world = parent ? parent->TransformPoint(local) : local;
    // Set after the transform, which could otherwise change it; the control point's own z is not
    // used.
    world.z = z;
    out.push_back(world);
  }
  return out;
}

void GestureGameManager::TriggerAnalyticsEvents() {
  if (EventsManager* events = EventsManager::Get())
    if (RealmsEventsManager* realms = events->GetRealmsEventsManager()) realms->AnalyticsRealmCompletedActivities(CurrentMinigameRealm());
}

// Reports the session's length and its completed rounds once, when the component goes away; a
// session with no completed round reports 0.
void GestureGameManager::OnDestroy() {
  if (MinigamesEventsManager* m = Minigames()) {
    m->AnalyticsActivitySessionTime(ActivityID::GestureGame, action::Now() - mSessionTime, CurrentMinigameRealm());
    m->AnalyticsSessionCompletedGames(ActivityID::GestureGame, mCompletedGames, CurrentMinigameRealm());
  }
}

}  // namespace OmrikVault
