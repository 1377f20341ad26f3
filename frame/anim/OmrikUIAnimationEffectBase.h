#pragma once
// Base of the interface tweens that OmrikUIAnimator runs. An effect is a plain object, not a
// scene component: the animator owns it from the Play call until it completes or is stopped, and
// calls Update then Complete on it once a frame.
//
// Effects refer to their target by handle. A target that has been freed ends the effect at its
// next step without being touched; an effect with a completion callback calls it then.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace OmrikVault {

class OmrikUIAnimator;

class OmrikUIAnimationEffectBase {
 public:
  virtual ~OmrikUIAnimationEffectBase() = default;

  // Runs once, in the step in which the effect completes; may be empty.
  std::function<void()> Callback;
  void SetCallback(std::function<void()> OnFinish) { Callback = std::move(OnFinish); }

  // One frame of the effect.
  virtual void Update() = 0;
  // Whether the effect is over and may be removed. An effect with a callback calls it here, in
  // the first step that answers true.
  virtual bool Complete() = 0;

  // The transform the effect animates, or null once its object has been freed.
  engine::Transform* target() const {
    engine::GameObject* go = target_.Get();
    return go ? &go->transform() : nullptr;
  }
  // Whether the effect animates that transform (the stop operations match on it).
  bool Targets(const engine::Transform* t) const { return t && target_.Id() == t->gameObject().Id(); }

 protected:
  explicit OmrikUIAnimationEffectBase(const engine::Transform* target)
      : target_(target ? &target->gameObject() : nullptr) {}

  // The target, or null after marking the effect complete when its object has been freed: the
  // first step of every effect that moves a transform.
  engine::Transform* LiveTarget(bool& complete) const {
    engine::Transform* t = target();
    if (!t) complete = true;
    return t;
  }

  // The frame time of the engine (scaled), 0 without an engine.
  static float DeltaTime();
  // The scaled time since the app started.
  static float TimeSinceStart();

  // Answers Complete for an effect with a callback: false until complete; then the callback,
  // taken out first so that it runs once even when it stops or replaces effects, and true.
  bool FinishWithCallback(bool complete) {
    if (!complete) return false;
    if (Callback) {
      std::function<void()> callback = std::move(Callback);
      Callback = nullptr;
      callback();  // may free this effect: nothing of it is touched afterwards
    }
    return true;
  }

  engine::Handle<engine::GameObject> target_;

 private:
  friend class OmrikUIAnimator;
  bool removed_ = false;  // stopped during the animator's walk; dropped when the walk ends
};

}  // namespace OmrikVault
