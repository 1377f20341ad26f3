#pragma once
// Maxovars' little chase: a baby character stands at one of several teleport points; when the
// child reaches the point it is standing at, it vanishes in a puff and appears at another point,
// never the same one twice in a row. A tap from far away is kept until the player walks close.
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vcam/VirtualCamera.h"

namespace OmrikVault {

class MaxovarsTobboTobboTeleportPoint : public engine::Component {
 public:
  std::function<void()> OnClick;
  float minDistanceFromPlayer = 0;
  bool shouldInteract = false;

  void Update() override;
  void OnMouseUpAsButton() override;

  void Initialise(std::function<void()> onClickTeleportPoint, float minDistance);
  void EnableTeleportPoint();
  void Interact();
  bool IsCloseEnoughtoInteract() const;
};

class MaxovarsTobboTobboTeleportController : public engine::Component {
 public:
  engine::Animator* _TobboTobboAnimator = nullptr;
  engine::Transform* _TobboTobboRootTransform = nullptr;
  float _DelayBeforeStartTeleport = 0.5f;
  float _DelayBeforeTeleport = 1.0f;
  float _DelayBeforeSoundEffect = 0.3f;
  float _DelayBeforeReenable = 1.0f;
  float _MinDistanceFromPlayer = 3.0f;
  std::vector<engine::ParticleSystem*> _TeleportParticles;
  engine::Transform* _TeleportParticlesRoot = nullptr;
  engine::VirtualCamera* _TobboTobboCam = nullptr;
  engine::AudioClipPtr _TeleportSoundClip;

  void Start() override;
  void OnClickTeleportPoint();
  void TeleportToPoint(MaxovarsTobboTobboTeleportPoint* point);
  // A uniform index of 0..count-1 other than current.
  static int RandomIndexExcludingCurrent(int count, int current);

  int TeleportIndex() const { return teleportIndex; }
  MaxovarsTobboTobboTeleportPoint* CurrentPoint() const { return currentPoint; }
  const std::vector<MaxovarsTobboTobboTeleportPoint*>& Points() const { return teleportPoints; }

 private:
  engine::Routine TeleportAnimation(MaxovarsTobboTobboTeleportPoint* point);

  std::vector<MaxovarsTobboTobboTeleportPoint*> teleportPoints;
  int teleportIndex = 0;
  MaxovarsTobboTobboTeleportPoint* currentPoint = nullptr;
};

}  // namespace OmrikVault
