#pragma once
// A swipe hint: the object slides from its world position at creation towards a target along
// Out Exponential while its image fades out within the first 0.2 s, then waits at the start,
// opaque, for as long again; repeated a number of times (at least once), ending at the start,
// opaque. Alpha is on the colour's 0..1 scale.
#include "engine/ui/Image.h"
#include "frame/anim/OmrikUIAnimationEffectBase.h"

namespace OmrikVault {

class OmrikUIAnimationEffectSwipe : public OmrikUIAnimationEffectBase {
 public:
  enum class State { MoveIn = 0, MoveBack = 1, End = 2 };

  static constexpr float kFadeTime = 0.2f;

  OmrikUIAnimationEffectSwipe(engine::Transform* uiObject, float length, const engine::Vector3& target,
                              int numberOfMovements);

  void Update() override;
  bool Complete() override { return FinishWithCallback(mComplete); }

  float length = 0;
  float currentTime = 0;
  engine::Vector3 targetPosition;
  engine::Vector3 startingPosition;
  int numberOfMovements = 1;
  bool mComplete = false;
  engine::Handle<engine::Image> mObjectImage;  // the object's own image; none: only the motion runs
  State mCurrentState = State::MoveIn;

 private:
  void SetAlpha(float alpha);
};

}  // namespace OmrikVault
