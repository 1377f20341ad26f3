#pragma once
// Moves a transform off the screen: from its world position at creation by one screen height
// (up or down) or one screen width (left or right), in pixels, along the In form of a curve.
#include <cstdint>

#include "frame/anim/Ease.h"
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectMoveOffscreen : public OmrikUIAnimationEffectBase {
 public:
  enum class UIMoveDirection : std::int32_t { Up = 0, Down = 1, Left = 2, Right = 3 };

  // A direction outside the four leaves the direction and the destination at zero.
  OmrikUIAnimationEffectMoveOffscreen(engine::Transform* uiObject, UIMoveDirection direction, float length,
                                      eEaseType ease);

  void Update() override;
  bool Complete() override { return FinishWithCallback(mComplete); }

  bool mComplete = false;
  engine::Vector3 mDirection;
  float mLength = 0;
  engine::Vector3 mDestination;
  engine::Vector3 mStartPoint;
  float mTimer = 0;
  eEaseType mEase = eEaseType::Linear;
};

}  // namespace OmrikVault
