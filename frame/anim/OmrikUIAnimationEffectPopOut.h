#pragma once
// Scales a transform from its local scale at creation to a target along In Back: it first grows
// a little, then shrinks to the target. The curve is limited to 1, so it never passes the target.
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectPopOut : public OmrikUIAnimationEffectBase {
 public:
  OmrikUIAnimationEffectPopOut(engine::Transform* uiObject, float length, const engine::Vector3& target);

  void Update() override;
  bool Complete() override { return FinishWithCallback(mComplete); }

  float length = 0;
  float currentTime = 0;
  engine::Vector3 targetScale;
  engine::Vector3 startingScale;
  bool mComplete = false;
};

}  // namespace OmrikVault
