/*
 * Advances a page's stored time and hands it to the Animator that Awake finds on the same object;
 * without one the time still moves, unseen.
 */
#include "storybook/reader/StoryBookPageAnimator.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace OmrikVault {

void StoryBookPageAnimator::Awake() { mAnimator = gameObject().GetComponent<engine::Animator>(); }

void StoryBookPageAnimator::SetNormalisedTime(float value) {
  mNormalisedTime = value;
  if (mAnimator) mAnimator->SetFloat(cTimeParameter, mNormalisedTime);
}

void StoryBookPageAnimator::Update() { UpdatePage(); }

void StoryBookPageAnimator::UpdatePage() {
  engine::Engine* e = engine::Engine::Current();
  UpdatePage(e ? e->time().deltaTime : 0.0f);
}

// With _AnimTime 2, Modififier 1 and dt 0.5 the time gains 0.25; a Modififier of -1 takes the same
// amount away.
void StoryBookPageAnimator::UpdatePage(float dt) {
  // A zero run length would divide by zero: such a page stands still.
  if (_AnimTime > 0) mNormalisedTime += dt * Modififier / _AnimTime;
  if (mAnimator) mAnimator->SetFloat(cTimeParameter, mNormalisedTime);
  mNormalisedTime = std::clamp(mNormalisedTime, 0.0f, 1.0f);
  if (mAnimator) mAnimator->SetFloat(cTimeParameter, mNormalisedTime);
}

}  // namespace OmrikVault
