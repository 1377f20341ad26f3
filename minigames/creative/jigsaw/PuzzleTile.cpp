/*
 * Carries a jigsaw piece from drag to placement. The drag handlers move the piece with the
 * pointer, and the release measures its distance to its slot. A close enough release snaps it,
 * locks it against further drags and starts the pulse routine. Only when the pulse has ended does
 * the controller hear that the piece is in place.
 */
#include "minigames/creative/jigsaw/PuzzleTile.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/io/Resources.h"
#include "engine/ui/PointerEventData.h"
#include "minigames/creative/jigsaw/JigsawPuzzleController.h"
#include "minigames/shared/MinigameSounds.h"

namespace OmrikVault {
namespace {

float FrameTime() {
  engine::Engine* e = engine::Engine::Current();
  return e ? e->time().deltaTime : 0.0f;
}

}  // namespace

void PuzzlePiece::Start() { mRectTransform = engine::RectTransform::Of(gameObject()); }

void PuzzlePiece::SetDeactivated(bool value) {
  mDeactivated = value;
  // With the raycast target off, a placed piece no longer catches pointers meant for loose pieces
  // near it.
  if (engine::Image* image = PieceImage.Get()) image->SetRaycastTarget(!value);
}

void PuzzlePiece::ShowShadow(bool shown) {
  if (engine::Image* shadow = Shadow.Get()) shadow->gameObject().SetActive(shown);
}

void PuzzlePiece::OnBeginDrag(engine::PointerEventData&) {
  if (mDeactivated) return;
  // The last sibling is drawn on top, so the held piece passes over the others.
  transform().SetAsLastSibling();
  if (JigsawPuzzleController* controller = JigsawPuzzleController::Get()) controller->OnDragPiece(gameObject(), true);
}

void PuzzlePiece::OnDrag(engine::PointerEventData& eventData) {
  if (mDeactivated) return;
  // The canvas draws as a screen overlay while a puzzle is played: world units are pixels.
  transform().SetPosition(engine::Vector3(eventData.position.x, eventData.position.y, transform().position().z));
}

void PuzzlePiece::OnEndDrag(engine::PointerEventData&) {
  if (mDeactivated) return;
  engine::Vector3 at = transform().position();
  at.z = 0;
  transform().SetPosition(at);
  engine::GameObject* slot = SlotLocation.Get();
  // A piece without a slot gets d equal to Distance, which fails the strict comparison below, so
  // it never snaps.
  const float d = slot ? (slot->transform().position() - at).magnitude() : Distance;
  if (JigsawPuzzleController* controller = JigsawPuzzleController::Get()) controller->OnDragPiece(gameObject(), false);
  if (d < Distance) OnPieceCorrectlyPlaced();
}

float PuzzlePiece::SparkScale(int loose, float screenHeight) {
  // Fewer loose pieces give bigger sparks: on a 600 pixel high screen 1 loose piece gives 11.5,
  // and 12 or more give 6. Twice the height doubles the scale.
  return (12.0f - 0.5f * static_cast<float>(std::min(loose, 12))) * (screenHeight / 600.0f);
}

void PuzzlePiece::OnPieceCorrectlyPlaced() {
  engine::GameObject* slot = SlotLocation.Get();
  if (slot) transform().SetPosition(slot->transform().position());
  ShowShadow(false);
  // Locked before the pulse starts, so the piece cannot be dragged away while it is still
  // animating.
  SetDeactivated(true);
  if (AudioController::Get()) {
    static constexpr GameSFX::SFX kSparkles[] = {GameSFX::SFX::SPARKLE_1, GameSFX::SFX::SPARKLE_2, GameSFX::SFX::SPARKLE_3};
    PlayGameSound(kSparkles[engine::Random::Shared().Range(0, 3)]);
  }
  if (slot) {
    if (engine::GameObject* sparks = engine::Resources::Instantiate(cSparksPath, &slot->transform())) {
      const int loose = transform().parent() ? transform().parent()->childCount() : 1;
      const float s = SparkScale(loose, static_cast<float>(engine::Screen::height()));
      sparks->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
      sparks->transform().SetLocalScale(engine::Vector3(s, s, s));
    }
  }
  StartRoutine(Pulse(), "Pulse");
}

engine::Routine PuzzlePiece::Pulse() {
  for (int half = 0; half < 2; ++half) {
    float t = 0;
    while (t < kPulseHalfTime) {
      const float k = t / kPulseHalfTime;
      // The first half grows from 1 to 1.05 and the second shrinks back; midway, at k = 0.5, both
      // give 1.025.
      const float s = half == 0 ? 1 + (kPulseScale - 1) * k : kPulseScale - (kPulseScale - 1) * k;
      transform().SetLocalScale(engine::Vector3(s, s, 1));
      co_await engine::NextFrame();
      t += FrameTime();
    }
  }
  // The loop leaves before k reaches 1, so the exact resting scale is set here.
  transform().SetLocalScale(engine::Vector3(1, 1, 1));
  PostPulseAnim();
}

void PuzzlePiece::PostPulseAnim() {
  JigsawPuzzleController* controller = JigsawPuzzleController::Get();
  if (engine::Image* image = PieceImage.Get()) image->SetAlpha(controller ? controller->AlphaWhenDeactivated : 0.8f);
  if (controller) controller->PieceInPlace(gameObject());
}

}  // namespace OmrikVault
