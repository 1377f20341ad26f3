/*
 * Lays, clears and removes the particles that show a pattern and the child's progress along it.
 * InitialisePattern comes first: it copies the piece positions and resets the spacing, and
 * DrawParticles then adds puffs for one segment at a time. SetCompletedTarget records how far the
 * child has come, and Update acts on it while the pointer is held, moving the fire and clearing
 * smoke. Once no recorded puff is left, Update starts CleanUp, which empties the particle root and
 * resets the progress flags.
 */
#include "minigames/action/gesture/GestureGamePatternRenderer.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "minigames/action/shared/ActionInput.h"

namespace OmrikVault {

using engine::Vector3;

void GestureGamePatternRenderer::Start() {
  if (engine::RectTransform* rect = CanvasRect()) mUIRect = rect->rect();
}

engine::RectTransform* GestureGamePatternRenderer::CanvasRect() const {
  engine::GameObject* canvas = _Canvas.Get();
  return canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
}

engine::Vector2 GestureGamePatternRenderer::GetCanvasSizeDelta() const {
  engine::RectTransform* rect = CanvasRect();
  return rect ? rect->sizeDelta() : engine::Vector2();
}

engine::Vector2 GestureGamePatternRenderer::GetCanvasOffSetMin() const {
  engine::RectTransform* rect = CanvasRect();
  return rect ? rect->offsetMin() : engine::Vector2();
}

Vector3 GestureGamePatternRenderer::GetCanvasWorldPosition() const {
  engine::GameObject* canvas = _Canvas.Get();
  return canvas ? canvas->transform().position() : Vector3();
}

engine::GameObject* GestureGamePatternRenderer::Spawn(const Template& what, Vector3 at) {
  engine::GameObject* root = _ParticleRoot.Get();
  if (!what || !root) return nullptr;
  engine::GameObject* made = what(root->transform());
  if (!made) return nullptr;
  made->transform().SetPosition(at);
  made->SetActive(true);
  return made;
}

void GestureGamePatternRenderer::InitialisePattern(const GestureGamePatternGenerator::PatternLine& line) {
  mPositions.clear();
  for (const auto& piece : line.PatternPieces) mPositions.push_back(piece.Position);
  // This forgets the old puffs without destroying their objects; those stay under _ParticleRoot
  // until CleanUp removes its children.
  mSpawnedParticles.clear();
  remainder = 0;
  mCompletedSegmentNumber = 0;
  if (mPositions.empty()) return;
  engine::GameObject* first = Spawn(_SmokeParticlePrefab, mPositions.front());
  mSmokeParticles = first;
  if (first) mSpawnedParticles.push_back({0, first});
}

void GestureGamePatternRenderer::DrawParticles(int n) {
  if (n < 0 || n >= static_cast<int>(mPositions.size()) - 1) return;
  const float spacing = _DistanceBetweenSpawns;
  // Written as a negation so that a NaN spacing is turned away along with zero and negative ones,
  // before it is used as a divisor.
  if (!(spacing > 0)) return;
  const Vector3 from = mPositions[static_cast<std::size_t>(n)];
  const Vector3 to = mPositions[static_cast<std::size_t>(n) + 1];
  const float d = engine::Vector2::Distance(engine::Vector2(from.x, from.y), engine::Vector2(to.x, to.y));
  const float carried = remainder;
  const float a = (d + carried) / spacing;
  // The remainder is the distance walked since the last puff, so segments must be drawn in order.
  // With a spacing of 22 and two segments of 50, the first puts puffs at 22 and 44 and carries 6;
  // the second puts them at 16 and 38 and carries 12.
  remainder = (d + carried) - spacing * std::trunc(a);
  // A remainder of exactly 0 puts the last puff on the segment's end piece.
  const float bound = remainder == 0 ? a + 1 : a;
  for (int k = 1; static_cast<float>(k) < bound; ++k) {
    const float t = d > 0 ? (spacing * static_cast<float>(k) - carried) / d : 1.0f;
    if (engine::GameObject* puff = Spawn(_SmokeParticlePrefab, Vector3::Lerp(from, to, t))) mSpawnedParticles.push_back({n, puff});
  }
}

void GestureGamePatternRenderer::SetCompletedTarget(int segmentNumber, Vector3 position) {
  mCompletedParticleTargetPosition = position;
  mCompletedSegmentNumber = segmentNumber;
  mHasCompletedTarget = true;
}

void GestureGamePatternRenderer::ClearSmoke(int segmentIndex) {
  std::erase_if(mSpawnedParticles, [segmentIndex](const SmokeParticle& p) {
    // Puffs are matched by segment index and not by distance, so a trail that crosses itself loses
    // just the part already traced.
    if (p.SegmentIndex > segmentIndex) return false;
    if (engine::GameObject* o = p.Object.Get()) engine::GameObject::Destroy(o);
    return true;
  });
}

void GestureGamePatternRenderer::Update() {
  if (!action::PointerHeld() || !mHasCompletedTarget) return;
  engine::GameObject* fire = mCurrentFireParticle.Get();
  // The first fire appears right on the target; later targets are chased. MoveTowards never
  // overshoots: at a speed of 900 and a frame of 1/60 s, a step is at most 15 units.
  if (!fire) {
    fire = Spawn(_FireParticlePrefab, mCompletedParticleTargetPosition);
    mCurrentFireParticle = fire;
  }
  if (fire)
    fire->transform().SetPosition(
        Vector3::MoveTowards(fire->transform().position(), mCompletedParticleTargetPosition, _MoveSpeed * action::FrameTime()));
  // ClearSmoke includes the index it is given, hence the minus 1: with a completed number of 3,
  // segments 0 to 2 are cleared and the puffs ahead stay. Ten pieces have segments 0 to 8, so the
  // number 9 clears them all.
  ClearSmoke(mCompletedSegmentNumber - 1);
  // Update keeps running during CleanUp's one-second wait, so without the flag each frame with the
  // pointer held would start another routine.
  if (mSpawnedParticles.empty() && fire && !mCleanupStarted) {
    mCleanupStarted = true;
    StartRoutine(CleanUp(), "CleanUp");
  }
}

engine::Routine GestureGamePatternRenderer::CleanUp() {
  co_await engine::Seconds(1);
  // Whatever hangs under the root goes, the fire included, so its handle and the progress flags
  // are reset right after.
  if (engine::GameObject* root = _ParticleRoot.Get())
    for (engine::Transform* child : root->transform().children()) engine::GameObject::Destroy(&child->gameObject());
  mCurrentFireParticle.Reset();
  mHasCompletedTarget = false;
  mCleanupStarted = false;
}

}  // namespace OmrikVault
