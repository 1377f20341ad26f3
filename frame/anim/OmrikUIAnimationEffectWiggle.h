#pragma once
// A wiggle now and then, until stopped: wait, turn about z to `distanceToRotate` degrees to one
// side, swing to the other side and back `numWiggles` times, settle home, wait again. Every
// swing eases along Out Quadratic over the wiggle length. A wait of -1 or 0 means a random wait
// of 2 to 5 s, drawn again after every wiggle. No callback; it completes only when its object
// is gone.
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectWiggle : public OmrikUIAnimationEffectBase {
 public:
  enum class WiggleState { Waiting = 0, In = 1, Left = 2, Right = 3, Out = 4 };

  OmrikUIAnimationEffectWiggle(engine::Transform* uiObject, float wiggleLength, float timeBetweenWiggles,
                               int numWiggles, float distanceToRotate);

  void Update() override;
  bool Complete() override { return target() == nullptr; }

  float mWiggleLength = 0;
  float mTimeBetweenWiggles = 0;
  float mTimer = 0;
  float mDistanceToRotate = 0;
  engine::Vector3 mOriginalRotation;
  engine::Vector3 mLeftmostRotation;
  engine::Vector3 mRightmostRotation;
  engine::Vector3 mAxisToRotate;  // not used
  WiggleState mWiggleState = WiggleState::Waiting;
  bool mRandomiseTimeBetween = false;
  int mNumWiggles = 0;
  int mNumTimesToWiggle = 0;

 private:
  // Steps a swing: advances the timer and writes base + (0, 0, curve x degrees) while it runs;
  // true in the step that ends it, with `end` written and the timer back at 0.
  bool Swing(engine::Transform& t, const engine::Vector3& base, float degrees, const engine::Vector3& end);
  void DrawWait();
};

}  // namespace OmrikVault
