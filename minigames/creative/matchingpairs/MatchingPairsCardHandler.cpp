/*
 * Keeps one card's state and animates it. A tap selects the card and reports it to the controller,
 * which later sends it back to Unselected or on to Disabled through ChangeState. Turns run in
 * Update, while the pulse is a routine; both write the local scale.
 */
#include "minigames/creative/matchingpairs/MatchingPairsCardHandler.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "minigames/creative/matchingpairs/MatchingPairsController.h"

namespace OmrikVault {
namespace {

float FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

void SetIdAlpha(const engine::Handle<engine::Image>& image, float a) {
  if (engine::Image* i = image.Get()) i->SetAlpha(a);
}

}  // namespace

void MatchingPairsCardHandler::Start() { mCurrentState = CardState::Unselected; }

void MatchingPairsCardHandler::SetCardId(int id, engine::SpritePtr sprite) {
  mCardId = id;
  if (engine::Image* image = _IdImage.Get()) image->SetSprite(std::move(sprite));
}

void MatchingPairsCardHandler::OnCardClicked() {
  MatchingPairsController* controller = MatchingPairsController::Get();
  // Taps count only after the deal has ended and only on a face-down card, so one card cannot be
  // selected twice in a turn.
  if (!controller || !controller->IsGameStarted() || mCurrentState != CardState::Unselected) return;
  mCurrentState = CardState::Selected;
  SetIdAlpha(_IdImage, 1);
  TurnTowards(180, -1);
  controller->SetNewCardId(*this);
}

void MatchingPairsCardHandler::ChangeState(CardState state) {
  mCurrentState = state;
  switch (state) {
    case CardState::Disabled:
      // The pulse starts from the scale it finds. The controller's 0.5 s wait outlasts the 0.2 s
      // turn, so that scale has settled by then.
      StartRoutine(Pulse(), "Pulse");
      if (engine::Image* card = _CardImage.Get()) card->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
      break;
    case CardState::Unselected:
      SetIdAlpha(_IdImage, 0);
      TurnTowards(0, 1);
      break;
    case CardState::Selected:
      SetIdAlpha(_IdImage, 1);
      TurnTowards(180, -1);
      break;
  }
}

void MatchingPairsCardHandler::TurnTowards(float degrees, float scale) {
  mDegrees = degrees;
  mScale = scale;
  // The angle is kept, so a new turn starts from wherever the last one had got to.
  mCounter = 0;
  mIsRotating = true;
}

void MatchingPairsCardHandler::Update() {
  if (!mIsRotating) return;
  engine::Transform& t = transform();
  if (mCounter < kAnimDuration) {
    mCounter += FrameTime();
    // Each frame covers 30% of what is left: from 0 towards 180 the angle goes 54, then 91.8. It
    // only approaches the target, so the code after the timed part sets the exact end values.
    mAngle += (mDegrees - mAngle) * 0.3f;
    t.SetLocalRotation(engine::Quaternion::Euler(0, mAngle, 0));
    engine::Vector3 s = t.localScale();
    s.x += (mScale - s.x) * 0.3f;
    t.SetLocalScale(s);
    return;
  }
  mAngle = mDegrees;
  t.SetLocalRotation(engine::Quaternion::Euler(0, mAngle, 0));
  engine::Vector3 s = t.localScale();
  s.x = mScale;
  t.SetLocalScale(s);
  mIsRotating = false;
  mCounter = 0;
}

float MatchingPairsCardHandler::PulseCurve(float t) {
  // Half a sine wave: 1 at t = 0, 1.15 at 0.5 and 1 again at 1, with t clamped to that range.
  return 1 + 0.15f * std::sin(engine::Mathf::PI * std::fmin(std::fmax(t, 0.0f), 1.0f));
}

engine::Routine MatchingPairsCardHandler::Pulse() {
  const engine::Vector3 remembered = transform().localScale();
  float t = 0;
  while (t < _PulseTime) {
    const float k = PulseCurve(t / _PulseTime);
    // Multiplying the remembered scale keeps the negative x of a face-up card.
    transform().SetLocalScale(engine::Vector3(remembered.x * k, remembered.y * k, remembered.z));
    co_await engine::NextFrame();
    t += FrameTime();
  }
  transform().SetLocalScale(remembered);
}

}  // namespace OmrikVault
