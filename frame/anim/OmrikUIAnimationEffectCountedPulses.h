#pragma once
// A set number of pulses (at least one): each grows the scale to 1.1 times the starting scale
// along In Exponential in 0.4 s and shrinks it back along Out Exponential in 0.4 s. No callback.
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectSpecificPulses : public OmrikUIAnimationEffectBase {
 public:
  // Only In and Out are used.
  enum class PulseState { In = 0, PulseIn = 1, PulseOut = 2, Out = 3 };

  OmrikUIAnimationEffectSpecificPulses(engine::Transform* uiObject, float startingScale, int numberOfPulses);

  void Update() override;
  bool Complete() override { return mComplete; }

  int mTotalNumberOfPulses = 1;
  float mInOutLength = 0.4f;
  float mPulseLength = 0.1f;  // not used
  float mTimer = 0;
  engine::Vector3 mPulseScale;
  engine::Vector3 mNormalScale;
  PulseState mPulseState = PulseState::In;
  int mCounter = 0;
  bool mComplete = false;
};

}  // namespace OmrikVault
