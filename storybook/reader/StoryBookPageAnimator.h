#pragma once
// Scrubs an animated page picture: each frame the normalised time moves by frame time x
// Modififier / _AnimTime (the sign gives the direction) and stops at 0 and 1; the animator's
// float parameter "time" carries it, and the animator's state takes its time from that parameter.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace OmrikVault {

class StoryBookPageAnimator : public engine::Component {
 public:
  static constexpr const char* cTimeParameter = "time";

  float _AnimTime = 1.0f;
  float Modififier = 1.0f;

  float NormalisedTime() const { return mNormalisedTime; }
  // Stores the value and sets "time".
  void SetNormalisedTime(float value);

  void Awake() override;
  void Update() override;
  // One frame's step by dt seconds.
  void UpdatePage(float dt);
  void UpdatePage();

 private:
  engine::Animator* mAnimator = nullptr;
  float mNormalisedTime = 0.0f;
};

}  // namespace OmrikVault
