#pragma once
// Bobs a transform up and down about its world position at creation: the height follows the
// sine of the time since the app started, so bounces started at different moments keep step.
// It runs until StopBounce removes it, or until its object is gone (then it calls back).
// `length` is kept with the effect but ends nothing.
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectBounce : public OmrikUIAnimationEffectBase {
 public:
  OmrikUIAnimationEffectBounce(engine::Transform* uiObject, float length, float speed, float amplitude);

  void Update() override;
  bool Complete() override { return FinishWithCallback(mComplete); }

  float length = 0;
  float currentTime = 0;
  engine::Vector3 startingPosition;
  float Speed = 0;
  float Amplitude = 0;
  bool mComplete = false;
};

}  // namespace OmrikVault
