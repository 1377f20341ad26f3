#pragma once
// The global runner of interface tweens. Every Play operation makes one effect, gives it the
// completion callback when one is passed, and appends it to Anims; once a frame, in the engine's
// animation phase, the animator walks Anims from the newest effect to the oldest, calling Update
// then Complete on each and dropping those that answer true. Newer effects are thus stepped
// before older ones, and an effect started during the walk (by a callback) is first stepped in
// the next frame. Callbacks run inside the walk.
//
// The stop operations remove effects without calling their callbacks and leave the transform
// as it is. Called during the walk, they take effect at once for the rest of it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "base/OmrikSingleton.h"
#include "frame/anim/Ease.h"
#include "frame/anim/OmrikUIAnimationEffectBase.h"
#include "frame/anim/OmrikUIAnimationEffectMoveOffscreen.h"

namespace OmrikVault {

class OmrikUIAnimator : public OmrikSingleton<OmrikUIAnimator> {
 public:
  using Action = std::function<void()>;

  void Awake() override;

  void PlayPopInAnim(engine::Transform* UIObject, float length, const engine::Vector3& targetScale,
                     Action OnFinish = nullptr);
  void PlayPopOutAnim(engine::Transform* UIObject, float length, const engine::Vector3& targetScale,
                      Action OnFinish = nullptr);
  void PlayAlphaAnim(engine::Transform* UIObject, float length, float target, Action OnFinish = nullptr);
  void PlayBounceAnim(engine::Transform* UIObject, float length, float speed, float amplitude,
                      Action OnFinish = nullptr);
  void PlayBurstIn(engine::Transform* UIObject, float length, const engine::Vector3& target, Action OnFinish = nullptr);
  void PlaySmoothTransition(engine::Transform* UIObject, float length, const engine::Vector3& target,
                            Action OnFinish = nullptr, eEaseType easeType = eEaseType::Linear);
  void PlaySpecificTranslations(engine::Transform* obj, float animLength, const engine::Vector3& target,
                                int numberOfMovement, Action OnFinish = nullptr);
  void PlayMoveOffscreenAnim(engine::Transform* UIObject, OmrikUIAnimationEffectMoveOffscreen::UIMoveDirection direction,
                             float length, eEaseType ease, Action OnFinish = nullptr);
  void PlayIntermittentPulse(engine::Transform* UIObject, float startingScale, float pulseLength,
                             float timeBetweenPulses);
  void PlayIntermittentVerticalStretch(engine::RectTransform* UIObject, float stretchLength, float timeBetweenStretches);
  void PlaySpecificPulses(engine::Transform* UIObject, float startingScale, int numberOfPulses);
  void PlayWiggle(engine::Transform* UIObject, float wiggleLength, float timeBetweenWiggles, int numWiggles,
                  float distanceToRotate);

  // Each removes the oldest effect of its kind on that transform; at most one.
  void StopPulse(engine::Transform* UIObject);
  void StopBounce(engine::Transform* UIObject);
  void StopTransition(engine::Transform* UIObject);
  // Removes every wiggle of that transform, newest first.
  void StopWiggle(engine::Transform* UIObject);

  // The running effects, oldest first.
  const std::vector<std::unique_ptr<OmrikUIAnimationEffectBase>>& GetAnims() const { return Anims; }
  // How many effects are running (stopped ones excluded while a walk is under way).
  int RunningCount() const;

  // The frame step; the engine's animation phase calls it.
  void StepEffects();

 private:
  void Add(std::unique_ptr<OmrikUIAnimationEffectBase> effect, Action OnFinish);
  template <class T>
  void StopFirst(engine::Transform* UIObject);
  void Remove(std::size_t index);

  std::vector<std::unique_ptr<OmrikUIAnimationEffectBase>> Anims;
  bool walking_ = false;
};

}  // namespace OmrikVault
