#pragma once
// Steps the animators of an engine once a frame, in its animation phase: every active and enabled
// animator, in the order the animators woke, by the frame time of its update mode.
//
// One system serves one engine. It is made, and hooked into the frame, when the engine's first
// animator wakes; the engine's hook owns it, so it goes when the engine goes. Animators that
// wake during a step take part from the next frame; animators destroyed during it are skipped.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class Animator;
class Engine;

class AnimatorSystem {
 public:
  // The system of that engine, made and hooked in on first use.
  static std::shared_ptr<AnimatorSystem> Of(Engine& engine);

  void Register(Animator& animator);
  void Unregister(Animator& animator);
  // One step of every registered animator; the engine's animation phase calls it.
  void Step(float deltaTime, float unscaledDeltaTime);

  std::size_t count() const { return animators_.size() - holes_; }

 private:
  void Compact();

  std::vector<Animator*> animators_;
  std::size_t holes_ = 0;
  int stepping_ = 0;
};

}  // namespace engine
