/*
 * Drives plain cameras frame by frame: position from a followed character, field of view from
 * interactions and player position. CameraController does its work in LateUpdate and blends
 * towards _NormalViewFOV. CameraLerpManager and CameraLerp::Update change that value instead of
 * the camera, so their framing passes through the controller. CameraLerp's two stepping methods
 * write to the main camera directly and advance one frame per call.
 */
#include "realms/cameras/CameraController.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "realms/world/RealmTime.h"

namespace OmrikVault {
namespace {
// Half of it turns a progress of 0 to 1 into a quarter wave for the eased blends below.
constexpr float kPi = 3.14159265f;
// A duration of zero (or less) counts as over at once.
float Progress(float elapsed, float duration) { return duration > 0 ? engine::Mathf::Clamp01(elapsed / duration) : 1.0f; }
}  // namespace

void CameraController::Awake() {
  OmrikSingleton<CameraController>::Awake();
  mCamera = GetComponent<engine::Camera>();
  // Starts with the zoom already over, so the first LateUpdate sets the normal view at once
  // instead of blending into it.
  mZoomTimer = _ZoomInDuration;
}

void CameraController::LateUpdate() {
  if (_CharacterTransform) {
    engine::Vector3 p = _CharacterTransform->position() + _CameraOffset;
    if (MaxZPosition != 0 || MinZPosition != 0) p.z = engine::Mathf::Clamp(p.z, MinZPosition, MaxZPosition);
    if (_MaxXPosition != 0 || _MinXPosition != 0) p.x = engine::Mathf::Clamp(p.x, _MinXPosition, _MaxXPosition);
    transform().SetPosition(p);
  }
  mZoomTimer += FrameDeltaTime();
  const float t = Progress(mZoomTimer, _ZoomInDuration);
  if (!mCamera) return;
  if (!mInteracting) {
    // Blends from the current value, not from a stored start, so the zoom can turn round midway
    // without a jump. Once t is 1 the camera takes _NormalViewFOV exactly, which lets changes to
    // that field show in the same frame.
    mCamera->SetFieldOfView(engine::Mathf::Lerp(mCamera->fieldOfView(), _NormalViewFOV, t));
  } else {
    mCamera->SetFieldOfView(engine::Mathf::Lerp(mCamera->fieldOfView(), _InteractionFOV, t));
    // The timer also counts the zoom itself: with the defaults the view is fully in after 2
    // seconds, holds until just past 4, and then blends back from a timer of 0.
    if (mZoomTimer > _StayZoomedDuration) {
      mInteracting = false;
      mZoomTimer = 0;
    }
  }
}

void CameraController::OnInteractWithNpc() {
  mInteracting = true;
  mZoomTimer = 0;
}

void CameraController::OnLeaveNpcPoint() {
  mZoomTimer = 0;
  mInteracting = false;
}

void CameraLerpManager::Start() {
  if (_CameraController) {
    mStartFov = _CameraController->_NormalViewFOV;
    mStartEuler = _CameraController->transform().eulerAngles();
  }
}

void CameraLerpManager::Update() {
  if (!_Player) return;
  const engine::Vector3 p = _Player->transform().position();
  Step(p.x, p.z, FrameDeltaTime());
}

// Moves towards 0 from either side, and the clamp stops it there: 0.3 with a step of 0.5 gives 0,
// not -0.2.
void CameraLerpManager::ReturnToDefault(float dt) {
  const CameraLerpSettings& s = _CameraLerpSettings;
  if (relativeCameraPosition > 0)
    relativeCameraPosition = engine::Mathf::Clamp(relativeCameraPosition - dt, 0, s.AnimationTimeTop);
  else
    relativeCameraPosition = engine::Mathf::Clamp(relativeCameraPosition + dt, -s.AnimationTimeBottom, 0);
}

// relativeCameraPosition is signed time: above 0 towards the top framing, below 0 towards the
// bottom one. Being outside left or right wins over the height bands. A missing upper or lower
// threshold becomes infinite, so that band is never entered. Crossing straight from bottom to top
// restarts from 0, because the clamp cuts off the negative part.
void CameraLerpManager::Step(float x, float z, float dt) {
  const CameraLerpSettings& s = _CameraLerpSettings;
  const bool outside = (_RightThreshold && x > _RightThreshold->position().x) || (_LeftThreshold && x < _LeftThreshold->position().x);
  const float upper = _UpperThreshold ? _UpperThreshold->position().z : engine::Mathf::Infinity;
  const float lower = _LowerThreshold ? _LowerThreshold->position().z : -engine::Mathf::Infinity;
  if (outside)
    ReturnToDefault(dt);
  else if (z >= upper)
    relativeCameraPosition = engine::Mathf::Clamp(relativeCameraPosition + dt, 0, s.AnimationTimeTop);
  else if (z > lower)
    ReturnToDefault(dt);
  else
    relativeCameraPosition = engine::Mathf::Clamp(relativeCameraPosition - dt, -s.AnimationTimeBottom, 0);
  if (!_CameraController) return;
  float fov = s.BottomFOV, pitch = s.BottomRotation, progress = 0;
  if (relativeCameraPosition > 0) {
    fov = s.TopFOV;
    pitch = s.TopRotation;
    progress = Progress(relativeCameraPosition, s.AnimationTimeTop);
  } else {
    progress = Progress(-relativeCameraPosition, s.AnimationTimeBottom);
  }
  const float a = s.AnimationCurve.Evaluate(progress);
  // Unclamped, so a curve that leaves the range 0 to 1 can overshoot the target. With a start of
  // 30, a top of 40 and a curve value of 0.5, the field of view is 35.
  _CameraController->_NormalViewFOV = engine::Mathf::LerpUnclamped(mStartFov, fov, a);
  const engine::Vector3 e = _CameraController->transform().eulerAngles();
  _CameraController->transform().SetEulerAngles(engine::Vector3(engine::Mathf::LerpUnclamped(mStartEuler.x, pitch, a), e.y, e.z));
}

void CameraLerp::Start() {
  mMainCamera = engine::Camera::main();
  if (mMainCamera) mStart = mCurrent = mMainCamera->transform().eulerAngles();
  mEnd = engine::Vector3(mStart.x - m_lerpRotationAmount, mStart.y, mStart.z);
  // Marks the reset as already finished, so a ResetLerp call before any upward move leaves the
  // camera alone.
  m_currentResetTime = m_lerpTime;
}

void CameraLerp::Update() {
  if (!m_Player) return;
  // Depth -22 gives 0 and depth 16 gives 1, held at the ends. Halfway, at -3, the sine gives about
  // 0.71, so the offset is about -32.6 and the field of view about 40.6.
  const float a = std::sin(engine::Mathf::InverseLerp(-22, 16, m_Player->transform().position().z) * kPi / 2);
  if (auto* controller = GetComponent<CameraController>()) {
    controller->_CameraOffset.z = engine::Mathf::Lerp(-39, -30, a);
    controller->_NormalViewFOV = engine::Mathf::Lerp(30, 45, a);
  }
}

void CameraLerp::LerpCameraAngleUpwards() {
  m_currentLerpTime += FrameDeltaTime();
  if (m_currentLerpTime >= m_lerpTime || m_lerpTime <= 0) {
    m_currentLerpTime = m_lerpTime;
    // Reaching the end rewinds the opposite move, so ResetLerp can then run its full length.
    // ResetLerp does the same for this one.
    m_currentResetTime = 0;
    return;
  }
  // Slow start, quick end: at half time c is about 0.29, which with the defaults raises the field
  // of view from 30 to about 32. The reset uses a sine and starts quickly instead.
  const float c = 1 - std::cos(m_currentLerpTime / m_lerpTime * kPi / 2);
  if (!mMainCamera) return;
  mCurrent = engine::Vector3::Lerp(mStart, mEnd, c);
  mMainCamera->transform().SetEulerAngles(mCurrent);
  mMainCamera->SetFieldOfView(engine::Mathf::Lerp(30, m_zoomOutValue, c));
}

void CameraLerp::ResetLerp() {
  m_currentResetTime += FrameDeltaTime();
  if (m_currentResetTime >= m_lerpTime || m_lerpTime <= 0) {
    m_currentResetTime = m_lerpTime;
    m_currentLerpTime = 0;
    return;
  }
  const float s = std::sin(m_currentResetTime / m_lerpTime * kPi / 2);
  if (!mMainCamera) return;
  mCurrent = engine::Vector3::Lerp(mEnd, mStart, s);
  mMainCamera->transform().SetEulerAngles(mCurrent);
  mMainCamera->SetFieldOfView(engine::Mathf::Lerp(m_zoomOutValue, 30, s));
}

void PlayerCameraSynchronize::Update() {
  if (!_PlayerCamera1 || !_PlayerCamera2) return;
  // The active camera leads and the other follows, so a switch between them starts from the same
  // place. If both are active the first leads, and if neither is, the second does.
  if (_PlayerCamera1->activeInHierarchy())
    _PlayerCamera2->transform().SetPosition(_PlayerCamera1->transform().position());
  else
    _PlayerCamera1->transform().SetPosition(_PlayerCamera2->transform().position());
}

}  // namespace OmrikVault
