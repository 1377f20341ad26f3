#pragma once
// Fires an animator trigger at random intervals: each wait is drawn uniformly between the
// minimum and the maximum time, and a new wait starts after each firing.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class AnimationRandomTrigger : public engine::Component {
 public:
  void Start() override;
  void Update() override;

  // Timer back to 0 and a new wait drawn.
  void SetNextTriggerTime();

  std::string _AnimationTriggerString;
  float _MinAnimationTime = 0;
  float _MaxAnimationTime = 0;

  float timer() const { return mTimer; }
  float nextAnimationTime() const { return mNextAnimationTime; }

 private:
  float mTimer = 0;
  float mNextAnimationTime = 0;
  engine::Handle<engine::Animator> mAnimator;
};

}  // namespace OmrikVault
