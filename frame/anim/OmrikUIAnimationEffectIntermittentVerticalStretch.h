#pragma once
// A vertical stretch now and then, until stopped: wait, stretch the y scale to 1.2 times its
// value at creation (Out Quartic), come back (Out Quartic), wait again. Only the y scale changes.
// A wait of -1 means a random wait of 2 to 4 s, drawn again after every wait. No callback; it
// completes only when its object is gone.
#include "engine/ui/RectTransform.h"
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectIntermittentVerticalStretch : public OmrikUIAnimationEffectBase {
 public:
  OmrikUIAnimationEffectIntermittentVerticalStretch(engine::RectTransform* uiObject, float stretchLength,
                                                    float timeBetweenStretches);

  void Update() override;
  bool Complete() override { return target() == nullptr; }

  float mStretchTime = 0;
  float mTimeBetweenStretches = 0;
  float mTimer = 0;
  float mStretchScale = 0;
  float mNormalScale = 0;
  bool mRandomiseTimeBetween = false;
  bool mStretchingUp = false;
  bool mStretchingDown = false;

 private:
  void SetY(engine::Transform& t, float y);
  void DrawWait();
};

}  // namespace OmrikVault
