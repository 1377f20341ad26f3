#pragma once
// The plain-camera set of scenes filmed without the camera rig: a camera that follows the
// character at an offset within optional bounds and zooms in for an interaction; framing by the
// player's height band (CameraLerpManager with CameraLerpSettings) or depth (CameraLerp); and a
// pair of player cameras kept in step (PlayerCameraSynchronize).
#include "base/OmrikSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Camera.h"

namespace OmrikVault {

class CameraController : public OmrikSingleton<CameraController> {
 public:
  engine::Transform* _CharacterTransform = nullptr;
  engine::Vector3 _CameraOffset{0, 8, -15};
  // A pair that is 0 and 0 leaves that axis free.
  float MaxZPosition = 0, MinZPosition = 0, _MaxXPosition = 0, _MinXPosition = 0;
  float _NormalViewFOV = 30;
  float _InteractionFOV = 25;
  float _ZoomInDuration = 2;
  float _StayZoomedDuration = 4;

  void Awake() override;
  void LateUpdate() override;
  void OnInteractWithNpc();
  void OnLeaveNpcPoint();
  bool IsInteracting() const { return mInteracting; }
  engine::Camera* ControlledCamera() const { return mCamera; }

 private:
  bool mInteracting = false;
  float mZoomTimer = 2;
  engine::Camera* mCamera = nullptr;
};

struct CameraLerpSettings {
  float AnimationTimeTop = 1;
  float AnimationTimeBottom = 1;
  float TopFOV = 40;
  float TopRotation = 30;
  float BottomFOV = 50;
  float BottomRotation = 50;
  engine::AnimationCurve AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

class CameraLerpManager : public engine::Component {
 public:
  CameraController* _CameraController = nullptr;
  engine::GameObject* _Player = nullptr;
  engine::Transform* _LowerThreshold = nullptr;
  engine::Transform* _UpperThreshold = nullptr;
  engine::Transform* _RightThreshold = nullptr;
  engine::Transform* _LeftThreshold = nullptr;
  CameraLerpSettings _CameraLerpSettings;

  void Start() override;
  void Update() override;
  float RelativeCameraPosition() const { return relativeCameraPosition; }
  // One frame's step for a player at (x, z).
  void Step(float x, float z, float deltaTime);

 private:
  void ReturnToDefault(float deltaTime);
  float relativeCameraPosition = 0;
  float mStartFov = 30;
  engine::Vector3 mStartEuler{0, 0, 0};
};

class CameraLerp : public engine::Component {
 public:
  float m_lerpTime = 1;
  float m_lerpRotationAmount = 10;
  float m_zoomOutValue = 37;
  engine::GameObject* m_Player = nullptr;

  void Start() override;
  void Update() override;
  void LerpCameraAngleUpwards();
  void ResetLerp();

 private:
  engine::Camera* mMainCamera = nullptr;
  engine::Vector3 mStart{0, 0, 0}, mEnd{0, 0, 0}, mCurrent{0, 0, 0};
  float m_currentLerpTime = 0;
  float m_currentResetTime = 0;
};

class PlayerCameraSynchronize : public engine::Component {
 public:
  engine::GameObject* _PlayerCamera1 = nullptr;
  engine::GameObject* _PlayerCamera2 = nullptr;
  void Update() override;
};

}  // namespace OmrikVault
