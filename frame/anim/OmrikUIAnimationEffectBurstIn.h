#pragma once
// Moves a transform from its world position at creation to a target along Out Bounce.
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectBurstIn : public OmrikUIAnimationEffectBase {
 public:
  OmrikUIAnimationEffectBurstIn(engine::Transform* uiObject, float length, const engine::Vector3& target);

  void Update() override;
  bool Complete() override { return FinishWithCallback(mComplete); }

  float length = 0;
  float currentTime = 0;
  engine::Vector3 targetPosition;
  engine::Vector3 startingPosition;
  bool mComplete = false;
};

}  // namespace OmrikVault
