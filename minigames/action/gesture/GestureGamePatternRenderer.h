#pragma once
// The tracing game's smoke trail: puffs `_DistanceBetweenSpawns` apart along the polyline of a
// pattern's pieces (the spacing carried across segment ends), laid one segment at a time as the
// pattern is revealed, cleared segment by segment behind the finger, and a fire particle that
// chases the finger along the pattern while it is down. When the last smoke is gone, one
// clean-up per finished pattern waits a second and removes the particles.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "minigames/action/gesture/GestureGamePatternGenerator.h"

namespace OmrikVault {

class GestureGamePatternRenderer : public engine::Component {
 public:
  // Makes an object of a template under the parent (its puffs and fire).
  using Template = std::function<engine::GameObject*(engine::Transform& parent)>;

  struct SmokeParticle {
    int SegmentIndex = 0;
    engine::Handle<engine::GameObject> Object;
  };

  // --- set in the scene ---
  engine::Handle<engine::GameObject> _Canvas;
  Template _FireParticlePrefab;
  Template _SmokeParticlePrefab;
  engine::Handle<engine::GameObject> _ParticleRoot;
  float _MoveSpeed = 1;
  float _DistanceBetweenSpawns = 10;

  void Start() override;
  void Update() override;

  void InitialisePattern(const GestureGamePatternGenerator::PatternLine& line);
  // Lays the puffs of the segment from piece n to piece n + 1 (nothing for the last piece).
  void DrawParticles(int segmentIndex);
  void UpdateLine(int segmentNumber) { DrawParticles(segmentNumber); }
  // The hit target and segment, as the manager sets them on a hit.
  void SetCompletedTarget(int segmentNumber, engine::Vector3 position);
  void ColorLineSegment(int segmentNumber, float /*relativePosition*/, engine::Vector3 position) {
    SetCompletedTarget(segmentNumber, position);
  }
  // Removes the puffs of the segments before `segmentIndex` + 1 (so of that one and every
  // earlier one the finger has passed).
  void ClearSmoke(int segmentIndex);

  engine::RectTransform* CanvasRect() const;
  engine::Vector2 GetCanvasSizeDelta() const;
  engine::Vector2 GetCanvasOffSetMin() const;
  engine::Vector3 GetCanvasWorldPosition() const;

  const std::vector<SmokeParticle>& SpawnedParticles() const { return mSpawnedParticles; }
  float Remainder() const { return remainder; }
  bool HasCompletedTarget() const { return mHasCompletedTarget; }
  engine::GameObject* CurrentFireParticle() const { return mCurrentFireParticle.Get(); }
  bool CleanupStarted() const { return mCleanupStarted; }

 private:
  engine::Routine CleanUp();
  engine::GameObject* Spawn(const Template& what, engine::Vector3 at);

  engine::Rect mUIRect;
  std::vector<engine::Vector3> mPositions;
  engine::Handle<engine::GameObject> mSmokeParticles;
  std::vector<SmokeParticle> mSpawnedParticles;
  float remainder = 0;
  // Whether the child has hit a piece of this pattern yet: a flag of its own, since a piece may
  // lie anywhere, the world origin too.
  bool mHasCompletedTarget = false;
  engine::Vector3 mCompletedParticleTargetPosition;
  int mCompletedSegmentNumber = 0;
  engine::Handle<engine::GameObject> mCurrentFireParticle;
  bool mCleanupStarted = false;
};

}  // namespace OmrikVault
