#pragma once
// Code attached to a state of an animator controller. Each animator makes its own instance of
// every behaviour of its controller, so a behaviour may keep per-animator state.
//
// OnStateEnter runs when a transition into the state starts (or the state is entered at once);
// OnStateExit runs when the transition away from it has finished; OnStateUpdate runs in every
// animator step while the state plays, after the enter call of that step.
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;

  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace engine
