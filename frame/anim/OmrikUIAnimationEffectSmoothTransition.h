#pragma once
// Moves a transform from its world position at creation to a target along the Out form of a
// chosen curve.
#include "frame/anim/Ease.h"
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectSmoothTransition : public OmrikUIAnimationEffectBase {
 public:
  OmrikUIAnimationEffectSmoothTransition(engine::Transform* uiObject, float length, const engine::Vector3& target,
                                         eEaseType easeType);

  void Update() override;
  bool Complete() override { return FinishWithCallback(mComplete); }

  float Length = 0;
  float CurrentTime = 0;
  engine::Vector3 TargetPosition;
  engine::Vector3 StartingPosition;
  bool mComplete = false;
  eEaseType mEaseType = eEaseType::Linear;
};

}  // namespace OmrikVault
