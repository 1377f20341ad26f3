#pragma once
// Fades an image's alpha from its value at creation to a target along Out Quadratic.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectAlpha : public OmrikUIAnimationEffectBase {
 public:
  // The image is the object's own, else the first one below it. Without any image there is
  // nothing to fade: the effect completes at its first step.
  OmrikUIAnimationEffectAlpha(engine::Transform* uiObject, float length, float target);

  void Update() override;
  bool Complete() override { return FinishWithCallback(mComplete); }

  float targetAlpha = 0;
  float startAlpha = 0;
  float length = 0;
  float currentTime = 0;
  engine::Handle<engine::Image> UIObject;
  bool mComplete = false;
};

}  // namespace OmrikVault
