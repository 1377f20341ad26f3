/*
 * Turns the core manager's state events into rounds, sound and animation. PatternSuccess sets
 * AnimPhase, which starts GestureCompleteAnimation; that routine runs its stages in sequence and
 * ends by asking the core for the next pattern, so one round leads to another. Piece positions
 * pass through WorldToView and ViewToWorld, which lets the same pattern be redrawn higher up in
 * the scrolled view. Routines resume frames later, so they look objects up again through handles
 * after a wait. Each camera move starts at the height where the previous one ended, so the offsets
 * must stay in step.
 */
#include "minigames/action/gesture/ZorbelGestureGameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "minigames/action/gesture/ZorbelGestureGameAudio.h"
#include "minigames/action/shared/ActionInput.h"
#include "minigames/shared/MinigamePopupKit.h"

namespace OmrikVault {

using engine::Vector2;
using engine::Vector3;

void ZorbelGestureGameManager::Start() {
  if (GestureGameManager* core = _GestureGameManager.Get())
    mEnterToken = core->EnterStateEvent.Add([this](GestureGameState s) { HandleGestureGameState(s); });
  OnGameStateChange();
  StartRoutine(ShowIntroWhenLoaded(), "OnboardingPopup");
}

void ZorbelGestureGameManager::OnDestroy() {
  // The handler captures this, so it has to be removed before the object goes. Token 0 means Start
  // made no subscription.
  if (GestureGameManager* core = _GestureGameManager.Get(); core && mEnterToken) core->EnterStateEvent.Remove(mEnterToken);
}

void ZorbelGestureGameManager::HandleGestureGameState(GestureGameState state) {
  ZorbelGestureGameAudio* audio = _AudioController.Get();
  switch (state) {
    case GestureGameState::Initialised:
      engine::Log::Info("case GestureGameState.Initialised: ");
      StartNewRound();
      break;
    case GestureGameState::WatchingPattern:
      if (audio) audio->FadeInGestureLoop();
      SetGameState(ZorbelGestureGameState::GesturePhase);
      break;
    case GestureGameState::AttemptingPattern:
      if (audio) audio->FadeOutGestureLoop();
      // The flag is set when the lesson starts, not when it ends, so later attempts do not start
      // it again even if a press cut it short.
      if (!mOnboardingComplete) {
        StartRoutine(Onboarding(), "Onboarding");
        mOnboardingComplete = true;
      }
      break;
    case GestureGameState::PatternSuccess:
      if (audio) audio->PlayGestureLoop(0);
      SetGameState(ZorbelGestureGameState::AnimPhase);
      break;
    default: break;
  }
}

void ZorbelGestureGameManager::OnGameStateChange() {
  if (mGameState == ZorbelGestureGameState::AnimPhase) AnimPhase();
}

void ZorbelGestureGameManager::AnimPhase() {
  ++mCelebrations;
  StartRoutine(GestureCompleteAnimation(), "GestureCompleteAnimation");
}

// While the pointer is up the draw volume falls by 1 per second, so from 0.75 it reaches silence
// after 0.75 s. A held pointer leaves the volume as the last hit set it. The first press also
// hides the hand and stops its routine by name, which works on any pass because Onboarding
// restarts under that same name.
void ZorbelGestureGameManager::Update() {
  engine::GameObject* hand = _OnboardingHand.Get();
  if (!action::PointerHeld()) {
    mGestureDrawVolume = std::max(mGestureDrawVolume - action::FrameTime(), 0.0f);
  } else if (hand && hand->activeSelf()) {
    hand->SetActive(false);
    StopRoutine("Onboarding");
  }
  if (ZorbelGestureGameAudio* audio = _AudioController.Get()) audio->PlayGestureDrawLoop(mGestureDrawVolume, mGestureDrawPitch);
}

// Quick hits sound louder. With the default limits a gap of 0.01 s or less gives volume 1, 0.055 s
// gives 0.75, and 0.1 s or more gives 0.5. The gesture loop meanwhile fades from 0.25 at progress
// 0 to silence at progress 1.
void ZorbelGestureGameManager::PlayGestureDrawAudio(float progress) {
  if (ZorbelGestureGameAudio* audio = _AudioController.Get()) audio->PlayGestureLoop((1 - progress) * 0.25f);
  const float now = action::Now();
  const float u = engine::Mathf::InverseLerp(_MinTimeSinceLastPoint, _MaxTimeSinceLastPoint, now - mTimeOfLastPoint);
  mGestureDrawVolume = 0.5f + 0.5f * (1 - engine::Mathf::Clamp01(u));
  mTimeOfLastPoint = now;
}

void ZorbelGestureGameManager::GoToFireWorks() { StartRoutine(GoToFireworkAnimation(), "GoToFireworkAnimation"); }

void ZorbelGestureGameManager::StartNewRound() {
  // The pattern has to be started first, because SetRelativeDistance measures whatever
  // CurrentPattern returns.
  if (GestureGameManager* core = _GestureGameManager.Get()) core->StartPattern();
  SetRelativeDistance();
}

void ZorbelGestureGameManager::OnRoundFinished() {
  engine::Log::Info("OnRoundFinished");
  StartNewRound();
}

namespace {
float PlaneDistance(Vector3 a, Vector3 b) { return Vector2::Distance(Vector2(a.x, a.y), Vector2(b.x, b.y)); }
}  // namespace

// Stores each later piece's share of the way from the first; piece 0 is not written. For a loop
// the total includes the closing leg, so the last piece stays below 1: a square of side 100 gives
// 0.25, 0.5 and 0.75. A total of 0 yields 0 instead of a division by zero.
void ZorbelGestureGameManager::SetRelativeDistance() {
  GestureGameManager* core = _GestureGameManager.Get();
  if (!core) return;
  auto& line = core->CurrentPattern();
  auto& pieces = line.PatternPieces;
  const float total = GetTotalDistance(pieces, static_cast<int>(pieces.size()), line.IsLooping);
  float sum = 0;
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    sum += PlaneDistance(pieces[i - 1].Position, pieces[i].Position);
    pieces[i].RelativeDistanceAlongLine = total > 0 ? sum / total : 0;
  }
}

// Measures only the first patternCount pieces, capped at the list's size. The closing leg runs
// from the last counted piece back to piece 0. Depth is ignored, as in the movement timing that
// relies on this total.
float ZorbelGestureGameManager::GetTotalDistance(const Pieces& currentPieces, int patternCount, bool isLooping) {
  patternCount = std::min(patternCount, static_cast<int>(currentPieces.size()));
  float total = 0;
  for (int i = 1; i < patternCount; ++i)
    total += PlaneDistance(currentPieces[static_cast<std::size_t>(i - 1)].Position, currentPieces[static_cast<std::size_t>(i)].Position);
  if (isLooping && patternCount > 0)
    total += PlaneDistance(currentPieces[static_cast<std::size_t>(patternCount - 1)].Position, currentPieces[0].Position);
  return total;
}

// The view space rests at its parent's origin while the camera is at 0, which is where the
// pieces were laid; its parent never moves, so a piece's place in the view is found through it.
Vector3 ZorbelGestureGameManager::WorldToView(Vector3 world) const {
  engine::GameObject* view = _ViewSpace.Get();
  const engine::Transform* rest = view ? view->transform().parent() : nullptr;
  return rest ? rest->InverseTransformPoint(world) : world;
}

// Uses the view's present position, unlike WorldToView, which goes through the unmoving parent.
// With the camera at 660 the view sits at -660, so a piece raised by 660 appears where it was
// traced.
Vector3 ZorbelGestureGameManager::ViewToWorld(Vector3 local) const {
  engine::GameObject* view = _ViewSpace.Get();
  return view ? view->transform().TransformPoint(local) : local;
}

// Index 0 is the particle's own position, so piece i is found at index i + 1. The result is fixed
// for the view's position at the time of the call, so the camera must have settled first.
std::vector<Vector3> ZorbelGestureGameManager::GetAnimPoints(const Pieces& currentPieces, float yOffset) const {
  std::vector<Vector3> points;
  points.reserve(currentPieces.size() + 1);
  engine::GameObject* particle = _Particle.Get();
  points.push_back(particle ? particle->transform().position() : Vector3());
  for (const auto& piece : currentPieces) {
    Vector3 local = WorldToView(piece.Position);
    local.y += yOffset;
    points.push_back(ViewToWorld(local));
  }
  return points;
}

void ZorbelGestureGameManager::SyncView() {
  engine::GameObject* rig = _Camera.Get();
  engine::GameObject* view = _ViewSpace.Get();
  if (!rig || !view) return;
  const Vector3 at = rig->transform().localPosition();
  view->transform().SetLocalPosition(Vector3(-at.x, -at.y, 0));
}

// The timer advances before the first placement, and the share is capped at 1, so the last step
// lands exactly on endY. A transition time of 0 jumps there at once. The target is fetched anew
// each frame, and the move ends if it is gone.
engine::Routine ZorbelGestureGameManager::MoveTransform(engine::Handle<engine::GameObject> target, float startY, float endY) {
  float timer = 0;
  while (true) {
    timer += action::FrameTime();
    engine::GameObject* o = target.Get();
    if (!o) co_return;
    const float u = _BackgroundTransitionTime > 0 ? std::min(timer / _BackgroundTransitionTime, 1.0f) : 1.0f;
    o->transform().SetLocalPosition(Vector3(o->transform().localPosition().x, startY + (endY - startY) * u, 0));
    // The view has to follow in the same frame as the rig, or the two would drift apart during the
    // move.
    if (target == _Camera) SyncView();
    if (timer >= _BackgroundTransitionTime) co_return;
    co_await engine::NextFrame();
  }
}

engine::Routine ZorbelGestureGameManager::MoveTransform(engine::Handle<engine::GameObject> target, Vector2 start, Vector2 end) {
  float timer = 0;
  while (true) {
    timer += action::FrameTime();
    engine::GameObject* o = target.Get();
    if (!o) co_return;
    const float u = _BackgroundTransitionTime > 0 ? std::min(timer / _BackgroundTransitionTime, 1.0f) : 1.0f;
    const Vector2 at = start + (end - start) * u;
    o->transform().SetLocalPosition(Vector3(at.x, at.y, 0));
    if (target == _Camera) SyncView();
    if (timer >= _BackgroundTransitionTime) co_return;
    co_await engine::NextFrame();
  }
}

// Leaves the camera at _GroundOffset, the height from which GestureCompleteAnimation begins its
// rise.
engine::Routine ZorbelGestureGameManager::GoToFireworkAnimation() {
  co_await engine::Seconds(1);
  if (ZorbelGestureGameAudio* audio = _AudioController.Get()) audio->PlayBoxParticles();
  co_await MoveTransform(_Camera, 0, _GroundOffset);
}

engine::Routine ZorbelGestureGameManager::PlaySoundWithDelay(void (ZorbelGestureGameAudio::*action)(), float seconds) {
  co_await engine::Seconds(seconds);
  // The controller is looked up after the delay because it may have gone in the meantime.
  if (ZorbelGestureGameAudio* audio = _AudioController.Get()) (audio->*action)();
}

// With the default times a celebration lasts about eight seconds: 1 before launch, 1 rising, 2
// tracing, 1 holding, 1 fading, 1 waiting and 1 returning.
engine::Routine ZorbelGestureGameManager::GestureCompleteAnimation() {
  ZorbelGestureGameAudio* audio = _AudioController.Get();
  if (engine::Animator* rocket = _RocketAnimator.Get()) rocket->SetTrigger("Play");
  if (audio) audio->StopBoxParticles();
  StartRoutine(PlaySoundWithDelay(&ZorbelGestureGameAudio::PlayMainFirework, 0.5f));
  co_await engine::Seconds(1);

  InitialiseParticle();
  // The conditional yields a copy of the pieces, which the reference keeps alive for the rest of
  // the routine.
  const auto& pieces = _GestureGameManager ? _GestureGameManager->CurrentPattern().PatternPieces : Pieces{};
  if (engine::GameObject* particle = _Particle.Get(); particle && !pieces.empty()) {
    const Vector3 first = WorldToView(pieces.front().Position);
    // Started without waiting, so the particle climbs while the camera rises below. Both take
    // _BackgroundTransitionTime, which brings the particle to the first piece's raised position as
    // the camera arrives, ready for TraceLine.
    StartRoutine(MoveTransform(_Particle, Vector2(particle->transform().localPosition().x, _ParticleStartPoint),
                               Vector2(first.x, first.y + _SkyOffset)));
  }
  co_await MoveTransform(_Camera, _GroundOffset, _SkyOffset);

  if (engine::ParticleSystem* fireworks = _FireworkParticleSystem.Get()) fireworks->emission.enabled = true;
  StartRoutine(PlaySoundWithDelay(&ZorbelGestureGameAudio::PlayBackgroundFireworks, 1));
  co_await TraceLine();
  co_await engine::Seconds(1);
  co_await FadeLine();
  if (engine::ParticleSystem* fireworks = _FireworkParticleSystem.Get()) fireworks->emission.enabled = false;
  co_await engine::Seconds(1);
  // The camera must be back at 0 before OnRoundFinished, since WorldToView assumes that pieces are
  // laid with the view at rest.
  co_await MoveTransform(_Camera, _SkyOffset, 0);

  if (engine::GameObject* particle = _Particle.Get()) particle->SetActive(false);
  if (engine::Animator* rocket = _RocketAnimator.Get()) rocket->ResetTrigger("Play");
  OnRoundFinished();
}

void ZorbelGestureGameManager::SetTrailAlpha(float alpha) {
  engine::TrailRenderer* trail = _SolidLineTrail.Get();
  if (!trail) return;
  // Keeps the colour keys and puts the same alpha at both ends, so the whole line fades evenly.
  trail->SetColorGradient(engine::Gradient(trail->colorGradient().colorKeys(), {{alpha, 0}, {alpha, 1}}));
}

// Undoes what the last celebration left behind: TraceLine set the spark rate to 0 and FadeLine
// took the alpha to 0. The particle is moved while inactive, so its jump to the launch point is
// not seen, and it keeps its own depth.
void ZorbelGestureGameManager::InitialiseParticle() {
  engine::GameObject* particle = _Particle.Get();
  if (particle) particle->SetActive(false);
  if (engine::GameObject* effects = _PatternParticles.Get()) effects->SetActive(false);
  if (engine::ParticleSystem* sparks = _TrailParticles.Get()) sparks->SetRateOverDistance(1);
  if (particle) {
    const Vector3 start = ViewToWorld(Vector3(0, _ParticleStartPoint, 0));
    particle->transform().SetPosition(Vector3(start.x, start.y, particle->transform().position().z));
    particle->SetActive(true);
  }
  SetTrailAlpha(1);
}

// Each leg gets time in proportion to its length, which keeps the speed constant. With total 400
// and 2 seconds, a leg of 100 takes 0.5 s; if the timer stands at 0.52, the next leg starts with
// 0.02. The points are held by reference, so the caller must keep them alive until the routine
// ends, as both callers do by awaiting it.
engine::Routine ZorbelGestureGameManager::MoveAlong(engine::Handle<engine::GameObject> target, const std::vector<Vector3>& points,
                                                    int first, bool close, int closeIndex, float total, float seconds) {
  const int last = static_cast<int>(points.size()) - 1;
  // One clock for the whole way: time left over when a move ends goes to the next one, so the
  // moves take `seconds` together however the frames fall.
  float timer = action::FrameTime();
  auto moveOn = [&](Vector3 from, Vector3 to) {
    const float duration = total > 0 ? PlaneDistance(from, to) / total * seconds : 0;
    // A leg of no length counts as finished, so duplicate points pass without using a frame.
    const float u = duration > 0 ? std::min(timer / duration, 1.0f) : 1.0f;
    if (engine::GameObject* o = target.Get()) {
      const Vector3 at = Vector3::Lerp(from, to, u);
      o->transform().SetPosition(Vector3(at.x, at.y, o->transform().position().z));
    }
    if (timer < duration) return false;
    timer -= duration;
    return true;
  };
  for (int i = first; i < last; ++i)
    while (!moveOn(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i) + 1])) {
      co_await engine::NextFrame();
      timer += action::FrameTime();
    }
  if (close && last >= 0)
    while (!moveOn(points[static_cast<std::size_t>(last)], points[static_cast<std::size_t>(closeIndex)])) {
      co_await engine::NextFrame();
      timer += action::FrameTime();
    }
}

engine::Routine ZorbelGestureGameManager::TraceLine() {
  ZorbelGestureGameAudio* audio = _AudioController.Get();
  if (audio) audio->PlayFireworkStartParticles();
  StartRoutine(PlaySoundWithDelay(&ZorbelGestureGameAudio::PlayFireworkLoopParticles, 0.5f));
  GestureGameManager* core = _GestureGameManager.Get();
  if (core && !core->CurrentPattern().PatternPieces.empty()) {
    const auto& line = core->CurrentPattern();
    const float total = GetTotalDistance(line.PatternPieces, static_cast<int>(line.PatternPieces.size()), line.IsLooping);
    // Taken only now, with the camera in the sky and the particle on the first piece, because
    // these positions do not follow later movement of the view.
    const std::vector<Vector3> points = GetAnimPoints(line.PatternPieces, _SkyOffset);
    if (engine::ParticleSystem* sparks = _TrailParticles.Get()) sparks->SetRateOverDistance(0);
    if (engine::GameObject* effects = _PatternParticles.Get()) effects->SetActive(true);
    if (engine::TrailRenderer* trail = _SolidLineTrail.Get()) {
      trail->SetEmitting(true);
      // Trail points must outlast the trace, the pause and the fade, 2 + 1 + 1 = 4 seconds by
      // default, or the line's beginning would vanish early.
      trail->SetTime(5);
    }
    // A loop closes on points[0], where the rocket stood on the first piece when the trace began.
    co_await MoveAlong(_Particle, points, 0, line.IsLooping, 0, total, _LineAnimTime);
  }
  if (ZorbelGestureGameAudio* a = _AudioController.Get()) {
    a->StopFireworkLoopParticles();
    a->PlayFireworkEndParticles();
  }
  if (engine::TrailRenderer* trail = _SolidLineTrail.Get()) trail->SetEmitting(false);
}

engine::Routine ZorbelGestureGameManager::FadeLine() {
  float timer = 0;
  // A fade time of 0 skips the loop and with it the division. The final step may overshoot, so the
  // alpha is held at 0 or above.
  while (timer < _LineFadeTime) {
    timer += action::FrameTime();
    SetTrailAlpha(std::max(0.0f, 1 - timer / _LineFadeTime));
    co_await engine::NextFrame();
  }
  if (engine::TrailRenderer* trail = _SolidLineTrail.Get()) trail->SetTime(0);
}

// One pass fades in for a second, traces for _OnboardingAnimTime and fades out for a second, about
// 5 seconds by default.
engine::Routine ZorbelGestureGameManager::Onboarding() {
  GestureGameManager* core = _GestureGameManager.Get();
  engine::GameObject* hand = _OnboardingHand.Get();
  if (!core || !hand || core->CurrentPattern().PatternPieces.empty()) co_return;
  const auto& line = core->CurrentPattern();
  const float total = GetTotalDistance(line.PatternPieces, static_cast<int>(line.PatternPieces.size()), line.IsLooping);
  const std::vector<Vector3> points = GetAnimPoints(line.PatternPieces, -50);
  engine::Handle<engine::GameObject> handObject(hand);
  engine::Image* image = hand->GetComponent<engine::Image>();
  engine::Handle<engine::Image> handImage(image);
  auto setAlpha = [&](float a) {
    if (engine::Image* i = handImage.Get()) i->SetColor(SetAlpha(i->color(), a));
  };
  // Index 0 holds the particle's position, so the hand starts, and closes a loop, at index 1. The
  // check for empty pieces above guarantees that this point exists.
  hand->transform().SetPosition(Vector3(points[1].x, points[1].y, hand->transform().position().z));
  hand->SetActive(true);
  setAlpha(0);
  for (float t = 0; t < 1; t += action::FrameTime()) {
    setAlpha(t);
    co_await engine::NextFrame();
  }
  setAlpha(1);
  co_await MoveAlong(handObject, points, 1, line.IsLooping, 1, total, _OnboardingAnimTime);
  for (float t = 0; t < 1; t += action::FrameTime()) {
    setAlpha(1 - t);
    co_await engine::NextFrame();
  }
  setAlpha(0);
  // Starting afresh reads the current pattern and its positions again for the next pass.
  StartRoutine(Onboarding(), "Onboarding");
}

}  // namespace OmrikVault
