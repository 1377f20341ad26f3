#pragma once
// A pulse now and then, until stopped: wait, shrink slightly to 0.99 times the starting scale
// (In Exponential), bounce back and down again (Out and In Sinusoidal, quick), settle back
// (Out Exponential), and wait again. A wait of -1 means a random wait of 2 to 5 s, drawn again
// after every pulse. No callback; it completes only when its object is gone.
#include "frame/anim/Ease.h"
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectIntermittentPulse : public OmrikUIAnimationEffectBase {
 public:
  enum class PulseState { Waiting = 0, In = 1, PulseIn = 2, PulseOut = 3, Out = 4 };

  OmrikUIAnimationEffectIntermittentPulse(engine::Transform* uiObject, float startingScale, float pulseLength,
                                          float timeBetweenPulses);

  void Update() override;
  bool Complete() override { return target() == nullptr; }

  float mFullPulseLength = 0;
  float mInOutLength = 0;
  float mPulseLength = 0;
  float mTimeBetweenPulses = 0;
  float mTimer = 0;
  engine::Vector3 mPulseScale;
  engine::Vector3 mNormalScale;
  PulseState mPulseState = PulseState::Waiting;
  bool mRandomiseTimeBetween = false;

 private:
  using Curve = float (*)(float, eEaseType);
  // One eased stretch from `from` to `to` over `length`; true in the step that ends it, with
  // `to` set and the timer back at 0.
  bool Phase(engine::Transform& t, const engine::Vector3& from, const engine::Vector3& to, float length, Curve curve,
             eEaseType type);
  void DrawWait();
};

}  // namespace OmrikVault
