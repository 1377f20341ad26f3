#pragma once
// The rocket in the firework box, played by its animator: resting in the box, then, in the
// one-second "Launch" state, rising out of it and fading, gone until the trigger is reset.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace OmrikVault {

class GestureGameRocket : public engine::Component {
 public:
  engine::Handle<engine::Animator> Animator;
  float RiseHeight = 420;

  void Start() override;
  void LateUpdate() override;

 private:
  float mRestY = 0;
};

}  // namespace OmrikVault
