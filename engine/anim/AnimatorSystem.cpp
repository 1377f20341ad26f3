#include "engine/anim/AnimatorSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
// One engine lives at a time. The system is found again through a weak reference, which
// expires when the engine (and with it the hook that owns the system) is gone, so a later engine,
// even one at the same address, gets a system of its own.
struct Registration {
  Engine* engine = nullptr;
  std::weak_ptr<AnimatorSystem> system;
};
Registration gRegistration;
}  // namespace

std::shared_ptr<AnimatorSystem> AnimatorSystem::Of(Engine& engine) {
  if (gRegistration.engine == &engine)
    if (auto existing = gRegistration.system.lock()) return existing;
  auto system = std::make_shared<AnimatorSystem>();
  Engine* e = &engine;
  engine.AddPhaseHook(FramePhase::Animation, [system, e] {
    // A local reference: the step may add hooks, and the hook list may move this closure.
    std::shared_ptr<AnimatorSystem> keep = system;
    const Time& t = e->time();
    keep->Step(t.deltaTime, t.unscaledDeltaTime);
  });
  gRegistration = {&engine, system};
  return system;
}

void AnimatorSystem::Register(Animator& animator) {
  if (animator.systemSlot_ >= 0) return;
  animator.systemSlot_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
}

void AnimatorSystem::Unregister(Animator& animator) {
  const int slot = animator.systemSlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= animators_.size() || animators_[slot] != &animator) return;
  animators_[slot] = nullptr;
  animator.systemSlot_ = -1;
  ++holes_;
  if (stepping_ == 0) Compact();
}

void AnimatorSystem::Step(float deltaTime, float unscaledDeltaTime) {
  ++stepping_;
  // Animators registered during the step wait for the next frame.
  const std::size_t count = animators_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Animator* a = animators_[i];
    if (!a || a->IsDestroyed() || !a->isActiveAndEnabled()) continue;
    a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
  }
  if (--stepping_ == 0 && holes_ > 0) Compact();
}

void AnimatorSystem::Compact() {
  std::size_t w = 0;
  for (std::size_t r = 0; r < animators_.size(); ++r) {
    Animator* a = animators_[r];
    if (!a) continue;
    a->systemSlot_ = static_cast<int>(w);
    animators_[w++] = a;
  }
  animators_.resize(w);
  holes_ = 0;
}

}  // namespace engine
