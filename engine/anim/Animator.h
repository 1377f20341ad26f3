#pragma once
// The animator component: plays the state machine of an AnimatorController on its object.
//
// Once a frame (in the engine's animation phase, through the AnimatorSystem) every active and
// enabled animator advances by the frame time, scaled or unscaled by its update mode. One step:
//   1. a state asked for with Play is entered;
//   2. the playing state (and, during a cross-fade, the state faded to) advance by
//      time x state speed x animator speed;
//   3. the animation events whose clip time was passed are sent to the object's components,
//      those of the source state first;
//   4. a cross-fade whose time is up ends: the source state's behaviours get OnStateExit;
//   5. unless a cross-fade runs, the transitions are checked, those from any state first, then
//      the playing state's, each list in order; the first whose conditions hold (and whose exit
//      time has come) starts: the triggers it tests are consumed, the destination starts at time
//      0 and its behaviours get OnStateEnter. A transition without duration also ends at once.
//   6. the behaviours of the playing states get OnStateUpdate.
// A state entered in a step starts advancing in the next one; its events at time 0 fire then.
// The default state is entered (and its behaviours told) in the first step.
//
// Like the animators of engines it models: a disabled animator forgets its state and
// parameters and starts again from the default state when enabled, unless
// keepAnimatorStateOnDisable is set.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class AnimatorSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // --- controller ---
  // Takes the controller (null: none) and starts from its default state with default values.
  // It makes new behaviour instances, so it is not for the animator's own behaviours to call.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Back to the default state and the default parameter values.
  void Rebind();

  // --- parameters ---
  // An unknown name, or a parameter of another type, leaves everything unchanged with a warning.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);  // also sets or clears a trigger
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;  // also reads a trigger
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  int parameterCount() const;
  // The definitions of the controller's parameters (their defaults, not the current values).
  // An index outside them throws std::out_of_range.
  const AnimatorControllerParameter& GetParameter(int index) const;
  std::vector<AnimatorControllerParameter> parameters() const;

  // --- states ---
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
  // The state being faded to; an empty info outside a cross-fade.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex = 0) const;
  bool IsInTransition(int layerIndex = 0) const;
  bool HasState(int layerIndex, std::string_view stateName) const;
  std::string_view currentStateName() const;
  // Enters the state at the given normalised time in the next step, cancelling a cross-fade.
  // An unknown name leaves the animator as it is, with a warning.
  void Play(std::string_view stateName, int layerIndex = -1, float normalizedTime = 0);

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }
  AnimatorUpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
  bool keepAnimatorStateOnDisable = false;

  // The first behaviour instance of that type on any state of this animator.
  template <class T>
  T* GetBehaviour() const {
    for (const BoundState& s : states_)
      for (const auto& b : s.behaviours)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  // Advances by deltaTime now; the AnimatorSystem calls it once a frame.
  void Advance(float deltaTime);

 private:
  struct BoundCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
  };
  struct BoundTransition {
    const AnimatorStateTransition* definition = nullptr;
    int destination = -1;
    bool valid = false;
    std::vector<BoundCondition> conditions;
  };
  struct BoundState {
    const AnimatorState* definition = nullptr;
    std::vector<BoundTransition> transitions;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
    std::vector<int> eventOrder;  // indices of the definition's events by time
    int timeParameter = -1;       // the float parameter that sets its normalised time
  };
  struct Value {
    float f = 0;
    int i = 0;
    bool b = false;
  };
  // One playing state: its clip time in seconds, and the stretch of clip time the last step
  // played, from windowStart to time. The first step after entry takes in its starting point,
  // so that what sits at the entry time counts; later steps start just after where they stood.
  struct Playing {
    int state = -1;
    double time = 0;
    double windowStart = 0;
    bool startInclusive = true;
    bool fresh = true;
  };

  void Bind();
  void BindTransition(const AnimatorStateTransition& def, const std::string& from, BoundTransition& out);
  void ResetState();
  int FindParameter(std::string_view name, bool forWrite, AnimatorControllerParameterType a,
                    AnimatorControllerParameterType b) const;
  AnimatorStateInfo Info(const Playing& p) const;
  double Length(int state) const;
  double NormalizedTime(const Playing& p) const;
  bool ConditionsHold(const BoundTransition& t) const;
  bool ExitTimeReached(const BoundTransition& t, const Playing& p) const;
  const BoundTransition* ChooseTransition() const;
  double StateSpeed(int state) const;

  // The callbacks below may destroy this animator or restart it; each returns false when the
  // step must stop because of that.
  bool Enter(const Playing& p);
  bool Exit(const Playing& p);
  bool Updated(const Playing& p);
  bool FireEvents(const Playing& p);
  bool StartTransition(const BoundTransition& t);
  // Static: it is asked after callbacks that may have destroyed this animator.
  static bool StillRunning(const Handle<Animator>& self, std::uint32_t revision);

  friend class AnimatorSystem;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<BoundState> states_;
  std::vector<BoundTransition> anyState_;
  std::vector<Value> values_;

  Playing current_;
  Playing next_;
  bool inTransition_ = false;
  double transitionTime_ = 0;
  double transitionDuration_ = 0;
  bool entered_ = false;
  int pendingPlay_ = -1;
  float pendingPlayTime_ = 0;
  std::uint32_t revision_ = 0;

  float speed_ = 1;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

  std::shared_ptr<AnimatorSystem> system_;
  int systemSlot_ = -1;
};

}  // namespace engine
