#pragma once
// The description of an animator's state machine, built in code: parameters, states with the
// length and timing of their clip, transitions on conditions and exit time, transitions from any
// state, state behaviours and animation events. One controller may drive many animators; each
// animator keeps its own parameter values, playing state and behaviour instances.
//
// The machine has one layer. The first state added is the default state. Names are resolved when
// an animator takes the controller; a transition to an unknown state or a condition on an unknown
// parameter is reported then and never fires.
//
// Parameters, states and transitions live in deques, so a reference returned by an Add call stays valid
// while more are added.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// If / IfNot test a bool or trigger; Greater / Less compare an int or float with the threshold;
// Equals / NotEqual compare an int with it. Another pairing is reported when an animator takes
// the controller, and that transition never fires.
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

// A call made when the clip's time passes `time` (seconds). The receiving operation takes no
// argument, the int or the string, whichever it was declared with.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  int intParameter = 0;
  std::string stringParameter;
};

struct AnimatorStateTransition {
  std::string destinationState;
  std::vector<AnimatorCondition> conditions;
  // With exit time, the transition also waits until the source state's normalised time reaches
  // exitTime (on a looping state with exitTime below 1: each time a loop passes that fraction).
  bool hasExitTime = false;
  float exitTime = 1;
  // Cross-fade time: seconds, or a fraction of the source state's length without fixed duration.
  float duration = 0;
  bool hasFixedDuration = true;
  // Only for transitions from any state: whether it may re-enter the state already playing.
  bool canTransitionToSelf = true;

  AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, std::string parameter, float threshold = 0) {
    conditions.push_back({mode, std::move(parameter), threshold});
    return *this;
  }
  AnimatorStateTransition& SetExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
  }
  AnimatorStateTransition& SetDuration(float seconds) {
    duration = seconds < 0 ? 0 : seconds;
    hasFixedDuration = true;
    return *this;
  }
};

struct AnimatorState {
  using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

  std::string name;
  float length = 0;  // seconds of the clip; 0 for a state without a clip
  float speed = 1;   // negative speeds are taken as 0: clips do not play backwards here
  bool loop = false;
  // A float parameter that sets the state's normalised time instead of the clock (empty: the
  // clock plays it): each step the state stands at that fraction of its clip, so a script can
  // scrub it. Its events fire for the stretch of clip passed, forwards only.
  std::string timeParameter;
  std::vector<AnimationEvent> events;
  std::deque<AnimatorStateTransition> transitions;
  std::vector<BehaviourFactory> behaviours;

  AnimatorStateTransition& AddTransition(std::string destination) {
    transitions.emplace_back();
    transitions.back().destinationState = std::move(destination);
    return transitions.back();
  }
  AnimatorState& AddEvent(float time, std::string functionName, int intParameter = 0, std::string stringParameter = {}) {
    events.push_back({time, std::move(functionName), intParameter, std::move(stringParameter)});
    return *this;
  }
  // Each animator that takes the controller makes its own instance with these arguments.
  template <class T, class... Args>
  AnimatorState& AddStateMachineBehaviour(Args... args) {
    static_assert(std::is_base_of_v<StateMachineBehaviour, T>);
    behaviours.push_back([=]() -> std::unique_ptr<StateMachineBehaviour> { return std::make_unique<T>(args...); });
    return *this;
  }
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

  AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
  AnimatorControllerParameter& AddTrigger(std::string name) {
    return AddParameter(std::move(name), AnimatorControllerParameterType::Trigger);
  }
  AnimatorControllerParameter& AddBool(std::string name, bool value = false);
  AnimatorControllerParameter& AddInt(std::string name, int value = 0);
  AnimatorControllerParameter& AddFloat(std::string name, float value = 0);

  AnimatorState& AddState(std::string name, float length = 0, bool loop = false, float speed = 1);
  // Transitions checked before those of the playing state, in the order added.
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);

  const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::deque<AnimatorStateTransition>& anyStateTransitions() const { return anyState_; }
  // Index of the state of that name, or -1.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;
  const AnimatorState* GetState(std::string_view name) const;
  AnimatorState* GetState(std::string_view name);

 private:
  std::string name_;
  std::deque<AnimatorControllerParameter> parameters_;
  std::deque<AnimatorState> states_;
  std::deque<AnimatorStateTransition> anyState_;
};

}  // namespace engine
