#pragma once
// Scales a transform from its local scale at creation to a target along Out Elastic, whose
// overshoot past the target is part of the look and is kept.
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectPopIn : public OmrikUIAnimationEffectBase {
 public:
  OmrikUIAnimationEffectPopIn(engine::Transform* uiObject, float length, const engine::Vector3& target);

  void Update() override;
  bool Complete() override { return FinishWithCallback(mComplete); }

  float length = 0;
  float currentTime = 0;
  engine::Vector3 targetScale;
  engine::Vector3 startingScale;
  bool mComplete = false;
};

}  // namespace OmrikVault
