#pragma once
// The player's touch steering: while the finger (or mouse button 0) is down, each frame walks
// the player to the touched point of the ground. Also the player's start position when a scene
// loads (the return point of an activity), warps onto the navigation mesh, the hand-over of the
// position to the rig during a climb, and the short acceleration boost after a world wrap.
#include "engine/render/Camera.h"
#include "realms/player/BaseCharacterMoveHandler.h"

namespace OmrikVault {

class CharacterMoveHandler : public BaseCharacterMoveHandler {
 public:
  static constexpr int cDefaultClickLayer = (1 << 9) | (1 << 10);  // 1536
  static constexpr int cDefaultWallLayer = 1 << 16;                  // 65536
  static constexpr float cWarpSearchRadius = 100;
  static constexpr float cBoostSeconds = 0.5f;

  float _JumpSpeedModifier = 0.75f;
  int _ClickLayer = cDefaultClickLayer;
  int _WallLayer = cDefaultWallLayer;
  // The rig the player follows during a climb.
  engine::Transform* PlayerRigTransform = nullptr;
  engine::Vector3 RigPositionDifference{0, 0, 0};

  void OnEnable() override;
  void Start() override;
  void Update() override;

  engine::Vector3 CurrentDestination() const;
  float StoppingDistance() const;
  void SetStoppingDistance(float d);
  float AngularSpeed() const;
  void SetAngularSpeed(float degreesPerSecond);
  void Stop();
  // The nearest mesh point within 100 (any area), or the point itself when none is found.
  void WarpTo(const engine::Vector3& position);
  void AdjustNavMeshAgentDestination(const engine::Vector3& adjustment);
  void AccelerationBoost();
  // Puts the player back at a pending return point (once): into the mount, or on foot with
  // the rig that was in use.
  void SetStartPosition();
  void FollowRig();
  void StopFollowingRig();

  bool IsCrossingLink() const { return mCrossingLink; }

 private:
  engine::Routine StartPositionRoutine();
  engine::Routine BoostRoutine();
  void SteerByTouch();
  void UpdateJumpSpeed();

  engine::Camera* mCamera = nullptr;
  bool mCrossingLink = false;
  float mCharacterAcceleration = 0;
};

}  // namespace OmrikVault
