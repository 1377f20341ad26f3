/*
 * Writes each position afresh as the stored start plus a sine offset in y, so steps never add up
 * and the frame rate does not change the path.
 */
#include "frame/anim/OmrikUIAnimationEffectBounce.h"

#include <cmath>

namespace OmrikVault {

OmrikUIAnimationEffectBounce::OmrikUIAnimationEffectBounce(engine::Transform* uiObject, float length, float speed,
                                                           float amplitude)
    : OmrikUIAnimationEffectBase(uiObject), length(length), Speed(speed), Amplitude(amplitude) {
  if (uiObject) startingPosition = uiObject->position();
}

void OmrikUIAnimationEffectBounce::Update() {
  if (mComplete) return;
  engine::Transform* t = LiveTarget(mComplete);
  if (!t) return;
  // Speed is in radians per second: 2 with Amplitude 10 reaches 10 above the start about 0.785 s
  // in.
  const float height = std::sin(TimeSinceStart() * Speed) * Amplitude;
  t->SetPosition(startingPosition + engine::Vector3(0, height, 0));
}

}  // namespace OmrikVault
