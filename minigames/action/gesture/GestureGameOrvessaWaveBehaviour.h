#pragma once
// On a wave's animator state: when the animator leaves that state, the wave's holder (the parent
// of the animator's object) is hidden.
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace OmrikVault {

class GestureGameOrvessaWaveBehaviour : public engine::StateMachineBehaviour {
 public:
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) override {
    if (engine::Transform* parent = animator.gameObject().transform().parent()) parent->gameObject().SetActive(false);
  }
};

}  // namespace OmrikVault
