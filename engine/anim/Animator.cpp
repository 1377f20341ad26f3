/*
 * Runs an animator controller's state machine for one object. Bind turns the shared, read-only
 * controller into indexed state of this animator, and ResetState puts it at the first state with
 * default parameters. The setters and Play only record what is wanted; Advance acts on it: it
 * moves the clocks, fires clip events, ends or starts a transition and updates the behaviours.
 * Callbacks may reset, disable or destroy the animator in mid-step. Each of those raises revision_
 * or kills the handle, and the step's parts then return false, which ends the step.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string_view TypeName(AnimatorControllerParameterType type) {
  switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
  }
  return "?";
}

// If and IfNot read the flag that Bool and Trigger share. Equality is kept to Int because
// ConditionsHold compares the integer field for it; a Float would be tested against the wrong
// field.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
  using T = AnimatorControllerParameterType;
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot: return type == T::Bool || type == T::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less: return type == T::Int || type == T::Float;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual: return type == T::Int;
  }
  return false;
}

// Runs one behaviour callback; an exception is logged with the animator's object and the step
// goes on, as one failing behaviour must not stop the machine.
template <class F>
void Guarded(std::string_view owner, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + what + " of '" + std::string(owner) + "': " + e.what());
  } catch (...) {
    Log::Error(std::string("Unknown exception in ") + what + " of '" + std::string(owner) + "'");
  }
}

}  // namespace

// Only stores the controller; its states are bound in Awake or by SetController.
Animator::Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}

// OnDestroy leaves system_ set, so Unregister can run a second time here and has to accept an
// animator that is already gone from the system.
Animator::~Animator() {
  if (system_) system_->Unregister(*this);
}

void Animator::Awake() {
  // Without a current engine the animator is not registered with any system, but it still binds,
  // so its parameters and states can be used.
  if (Engine* e = Engine::Current()) {
    system_ = AnimatorSystem::Of(*e);
    system_->Register(*this);
  }
  Bind();
}

void Animator::OnEnable() {
  // The reset also discards parameter values set while the animator was disabled.
  if (!keepAnimatorStateOnDisable) ResetState();
}

void Animator::OnDisable() {
  // A step under way stops here: its object went inactive in one of its callbacks.
  ++revision_;
}

void Animator::OnDestroy() {
  if (system_) system_->Unregister(*this);
  ++revision_;
}

// --- controller ---

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // The bound states point into the controller's definitions, so the two must change together.
  // Parameters return to their defaults even if the same controller is set again.
  controller_ = std::move(controller);
  Bind();
}

// Keeps the bound states and their behaviour instances, so fields held by a behaviour survive;
// only parameters and playback start over.
void Animator::Rebind() { ResetState(); }

// Resolves names to indices once, so that a step needs no lookups by name. With no controller the
// lists stay empty, ResetState sets the current state to -1 and Advance returns at once.
void Animator::Bind() {
  states_.clear();
  anyState_.clear();
  values_.clear();
  if (controller_) {
    const AnimatorController& c = *controller_;
    // Same order and size as the controller's states, so an index from FindState is valid in both.
    states_.resize(c.states().size());
    for (std::size_t i = 0; i < states_.size(); ++i) {
      const AnimatorState& def = c.states()[i];
      BoundState& s = states_[i];
      s.definition = &def;
      s.transitions.resize(def.transitions.size());
      for (std::size_t t = 0; t < def.transitions.size(); ++t) BindTransition(def.transitions[t], def.name, s.transitions[t]);
      // Only a Float can drive the time, since Advance reads the value's float field.
      if (!def.timeParameter.empty()) {
        const int p = c.FindParameter(def.timeParameter);
        if (p >= 0 && c.parameters()[static_cast<std::size_t>(p)].type == AnimatorControllerParameterType::Float)
          s.timeParameter = p;
        else
          Log::Warning("State '" + def.name + "' takes its time from '" + def.timeParameter +
                       "', which is not a float parameter of its controller");
      }
      // The factories give each animator behaviour instances of its own, though the controller is
      // shared. Empty factories and null results are skipped.
      for (const auto& factory : def.behaviours)
        if (auto b = factory ? factory() : nullptr) s.behaviours.push_back(std::move(b));
      s.eventOrder.resize(def.events.size());
      for (std::size_t e = 0; e < def.events.size(); ++e) s.eventOrder[e] = static_cast<int>(e);
      // Sorts indices, not events, as the definition is read-only. The sort is stable, so events
      // at the same time keep their declared order: times 0.5, 0.2, 0.5 give 1, 0, 2.
      std::stable_sort(s.eventOrder.begin(), s.eventOrder.end(),
                       [&](int a, int b) { return def.events[a].time < def.events[b].time; });
    }
    anyState_.resize(c.anyStateTransitions().size());
    for (std::size_t t = 0; t < anyState_.size(); ++t) BindTransition(c.anyStateTransitions()[t], "Any State", anyState_[t]);
    values_.resize(c.parameters().size());
  }
  // Must come last: it fills values_ and looks at states_ to pick the starting state.
  ResetState();
}

// A faulty transition stays in the list but is marked invalid, and ChooseTransition skips it.
// Checking goes on after a fault, so each one is logged when binding.
void Animator::BindTransition(const AnimatorStateTransition& def, const std::string& from, BoundTransition& out) {
  const AnimatorController& c = *controller_;
  out.definition = &def;
  out.destination = c.FindState(def.destinationState);
  out.valid = true;
  auto reject = [&](const std::string& why) {
    out.valid = false;
    Log::Error("Animator '" + std::string(name()) + "': the transition from '" + from + "' to '" +
               def.destinationState + "' " + why + "; it never fires");
  };
  if (out.destination < 0) reject("leads to no state of that name");
  // Such a transition would pass at every step, because an empty condition list holds and a
  // missing exit time counts as reached.
  if (def.conditions.empty() && !def.hasExitTime) reject("has neither a condition nor an exit time");
  for (const AnimatorCondition& cond : def.conditions) {
    int p = c.FindParameter(cond.parameter);
    if (p < 0) {
      reject("tests the unknown parameter '" + cond.parameter + "'");
      continue;
    }
    if (!ModeFits(cond.mode, c.parameters()[p].type)) {
      reject("tests the " + std::string(TypeName(c.parameters()[p].type)) + " parameter '" + cond.parameter +
             "' in a way that does not fit its type");
      continue;
    }
    out.conditions.push_back({p, cond.mode, cond.threshold});
  }
}

// Raising the revision stops a step under way. No OnStateExit is called for the state left behind;
// clearing entered_ makes the next Advance call OnStateEnter on the first state. A Play still
// waiting is dropped.
void Animator::ResetState() {
  ++revision_;
  if (controller_) {
    const auto& defs = controller_->parameters();
    for (std::size_t i = 0; i < values_.size(); ++i) {
      values_[i].f = defs[i].defaultFloat;
      values_[i].i = defs[i].defaultInt;
      // A trigger starts unset, whatever its definition's defaultBool says.
      values_[i].b = defs[i].type == AnimatorControllerParameterType::Bool && defs[i].defaultBool;
    }
  }
  current_ = {states_.empty() ? -1 : 0, 0};
  next_ = {};
  inTransition_ = false;
  transitionTime_ = 0;
  transitionDuration_ = 0;
  entered_ = false;
  pendingPlay_ = -1;
}

// --- parameters ---

int Animator::FindParameter(std::string_view name, bool forWrite, AnimatorControllerParameterType a,
                            AnimatorControllerParameterType b) const {
  // The caller names the two types it accepts, or the same one twice. Every failure logs a warning
  // and gives -1, on which setters do nothing and getters return false or zero.
  if (!controller_) {
    Log::Warning("Animator '" + std::string(this->name()) + "' has no controller; parameter '" + std::string(name) +
                 "' is not " + (forWrite ? "set" : "read"));
    return -1;
  }
  int p = controller_->FindParameter(name);
  if (p < 0) {
    Log::Warning("Parameter '" + std::string(name) + "' does not exist.");
    return -1;
  }
  auto type = controller_->parameters()[p].type;
  if (type != a && type != b) {
    Log::Warning("Parameter type '" + std::string(TypeName(type)) + "' of '" + std::string(name) +
                 "' does not match.");
    return -1;
  }
  return p;
}

// The trigger stays set until a transition that tests it starts, or until it is reset.
void Animator::SetTrigger(std::string_view name) {
  int p = FindParameter(name, true, AnimatorControllerParameterType::Trigger, AnimatorControllerParameterType::Trigger);
  if (p >= 0) values_[p].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
  int p = FindParameter(name, true, AnimatorControllerParameterType::Trigger, AnimatorControllerParameterType::Trigger);
  if (p >= 0) values_[p].b = false;
}

void Animator::SetBool(std::string_view name, bool value) {
  // Triggers are accepted as well, as they share the flag with Bool.
  int p = FindParameter(name, true, AnimatorControllerParameterType::Bool, AnimatorControllerParameterType::Trigger);
  if (p >= 0) values_[p].b = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  int p = FindParameter(name, true, AnimatorControllerParameterType::Int, AnimatorControllerParameterType::Int);
  if (p >= 0) values_[p].i = value;
}

void Animator::SetFloat(std::string_view name, float value) {
  int p = FindParameter(name, true, AnimatorControllerParameterType::Float, AnimatorControllerParameterType::Float);
  if (p >= 0) values_[p].f = value;
}

bool Animator::GetBool(std::string_view name) const {
  int p = FindParameter(name, false, AnimatorControllerParameterType::Bool, AnimatorControllerParameterType::Trigger);
  return p >= 0 && values_[p].b;
}

int Animator::GetInteger(std::string_view name) const {
  int p = FindParameter(name, false, AnimatorControllerParameterType::Int, AnimatorControllerParameterType::Int);
  return p >= 0 ? values_[p].i : 0;
}

float Animator::GetFloat(std::string_view name) const {
  int p = FindParameter(name, false, AnimatorControllerParameterType::Float, AnimatorControllerParameterType::Float);
  return p >= 0 ? values_[p].f : 0.0f;
}

// Looks without logging, so it can probe for a parameter that may be absent.
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

int Animator::parameterCount() const { return controller_ ? static_cast<int>(controller_->parameters().size()) : 0; }

const AnimatorControllerParameter& Animator::GetParameter(int index) const {
  // A negative index is refused before the cast would turn it into a huge one; at() checks the
  // upper end.
  if (!controller_ || index < 0) throw std::out_of_range("Animator::GetParameter: no parameter at that index");
  return controller_->parameters().at(static_cast<std::size_t>(index));
}

std::vector<AnimatorControllerParameter> Animator::parameters() const {
  if (!controller_) return {};
  return {controller_->parameters().begin(), controller_->parameters().end()};
}

// --- states ---

double Animator::Length(int state) const {
  return state >= 0 ? states_[state].definition->length : 0.0;
}

double Animator::StateSpeed(int state) const {
  const float s = state >= 0 ? states_[state].definition->speed : 0.0f;
  // Zero, negative and NaN speeds all hold the state still, so a state's own speed cannot play it
  // backwards.
  return s > 0 ? s : 0.0;
}

// Loops are not wrapped: 5 seconds into a looping clip of 2 gives 2.5, halfway through the third
// loop.
double Animator::NormalizedTime(const Playing& p) const {
  const double length = Length(p.state);
  // A state without a clip has nothing left to play.
  return length > 0 ? p.time / length : 1.0;
}

AnimatorStateInfo Animator::Info(const Playing& p) const {
  AnimatorStateInfo info;
  if (p.state < 0) return info;
  const AnimatorState& def = *states_[p.state].definition;
  info.name = def.name;
  info.normalizedTime = static_cast<float>(NormalizedTime(p));
  info.length = def.length;
  // The state's own speed, without the animator's speed_ factor.
  info.speed = static_cast<float>(StateSpeed(p.state));
  info.loop = def.loop;
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layerIndex*/) const { return Info(current_); }

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int /*layerIndex*/) const {
  return inTransition_ ? Info(next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int /*layerIndex*/) const { return inTransition_; }

bool Animator::HasState(int /*layerIndex*/, std::string_view stateName) const {
  return controller_ && controller_->FindState(stateName) >= 0;
}

std::string_view Animator::currentStateName() const {
  return current_.state >= 0 ? std::string_view(states_[current_.state].definition->name) : std::string_view();
}

// Takes effect in the next Advance, so the current state reads as before until then. The last
// successful call wins; an unknown name leaves an earlier request in place. A negative or NaN time
// becomes 0.
void Animator::Play(std::string_view stateName, int /*layerIndex*/, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(stateName) : -1;
  if (s < 0) {
    Log::Warning("Animator.Play: State could not be found: '" + std::string(stateName) + "' on '" +
                 std::string(name()) + "'");
    return;
  }
  pendingPlay_ = s;
  pendingPlayTime_ = normalizedTime > 0 ? normalizedTime : 0;
}

// --- stepping ---

bool Animator::StillRunning(const Handle<Animator>& self, std::uint32_t revision) {
  // Static and given a handle, because the animator may have been freed by the callback just run.
  // The revision is read only once the handle has proved it alive.
  const Animator* a = self.Get();
  return a && !a->IsDestroyed() && a->revision_ == revision;
}

// The info is taken before the first callback, so all behaviours see the same values. After each
// callback nothing of this object is touched until StillRunning agrees; false tells the caller to
// abandon the step.
bool Animator::Enter(const Playing& p) {
  const Handle<Animator> self(this);
  const std::uint32_t rev = revision_;
  const AnimatorStateInfo info = Info(p);
  auto& behaviours = states_[p.state].behaviours;
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    Guarded(name(), "OnStateEnter", [&] { behaviours[i]->OnStateEnter(*this, info, 0); });
    if (!StillRunning(self, rev)) return false;
  }
  return true;
}

// Callers switch current_ first and pass a copy of the state left, so a behaviour asking for the
// current state here already sees the new one.
bool Animator::Exit(const Playing& p) {
  const Handle<Animator> self(this);
  const std::uint32_t rev = revision_;
  const AnimatorStateInfo info = Info(p);
  auto& behaviours = states_[p.state].behaviours;
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    Guarded(name(), "OnStateExit", [&] { behaviours[i]->OnStateExit(*this, info, 0); });
    if (!StillRunning(self, rev)) return false;
  }
  return true;
}

// Runs at the end of a step, so a state entered in it gets OnStateEnter and OnStateUpdate in the
// same step.
bool Animator::Updated(const Playing& p) {
  const Handle<Animator> self(this);
  const std::uint32_t rev = revision_;
  const AnimatorStateInfo info = Info(p);
  auto& behaviours = states_[p.state].behaviours;
  for (std::size_t i = 0; i < behaviours.size(); ++i) {
    Guarded(name(), "OnStateUpdate", [&] { behaviours[i]->OnStateUpdate(*this, info, 0); });
    if (!StillRunning(self, rev)) return false;
  }
  return true;
}

bool Animator::FireEvents(const Playing& p) {
  const BoundState& s = states_[p.state];
  const AnimatorState& def = *s.definition;
  if (def.events.empty()) return true;
  const Handle<Animator> self(this);
  const std::uint32_t rev = revision_;
  const double length = def.length;
  const double from = p.windowStart;
  const double to = p.time;
  // The window leaves out its start and includes its end, so adjoining steps do not fire an event
  // twice. A fresh state's first window includes its start, or an event at time 0 would be lost.
  auto inWindow = [&](double at) { return (p.startInclusive ? at >= from : at > from) && at <= to; };
  auto fire = [&](const AnimationEvent& e) {
    AnimationEventArg arg{e.intParameter, e.stringParameter};
    AnimationEventReceiver::Send(gameObject(), e.functionName, arg);
    return StillRunning(self, rev);
  };
  // Events of a clip that does not loop (or of a state without a clip) happen once, at their
  // time held within the clip; those of a looping clip once in every loop.
  if (!def.loop || length <= 0) {
    for (int idx : s.eventOrder) {
      const AnimationEvent& e = def.events[idx];
      // An event at 3 seconds in a clip of 2 fires at 2; with a length of 0 all of them fall at 0.
      const double at = std::clamp(static_cast<double>(e.time), 0.0, length);
      if (inWindow(at) && !fire(e)) return false;
    }
    return true;
  }
  // Visits only the loops the window touches. With a length of 2 and a window from 1.5 to 4.5,
  // loops 0 to 2 are tried; an event at 1 falls at 1, 3 and 5, and fires once, at 3.
  const double firstLoop = std::floor(std::max(from, 0.0) / length);
  const double lastLoop = std::floor(to / length);
  for (double k = firstLoop; k <= lastLoop; k += 1) {
    for (int idx : s.eventOrder) {
      const AnimationEvent& e = def.events[idx];
      const double at = k * length + std::clamp(static_cast<double>(e.time), 0.0, length);
      if (inWindow(at) && !fire(e)) return false;
    }
  }
  return true;
}

// All conditions must hold, and an empty list does. Greater and Less compare an Int with the
// unrounded threshold, so 3 is greater than 2.5.
bool Animator::ConditionsHold(const BoundTransition& t) const {
  for (const BoundCondition& c : t.conditions) {
    const Value& v = values_[c.parameter];
    const bool isInt = controller_->parameters()[c.parameter].type == AnimatorControllerParameterType::Int;
    const double value = isInt ? static_cast<double>(v.i) : static_cast<double>(v.f);
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v.b; break;
      case AnimatorConditionMode::IfNot: ok = !v.b; break;
      case AnimatorConditionMode::Greater: ok = value > c.threshold; break;
      case AnimatorConditionMode::Less: ok = value < c.threshold; break;
      // The threshold is cut to a whole number: 2.9 tests for 2.
      case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(c.threshold); break;
      case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(c.threshold); break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::ExitTimeReached(const BoundTransition& t, const Playing& p) const {
  const AnimatorStateTransition& def = *t.definition;
  if (!def.hasExitTime) return true;
  const double exit = def.exitTime;
  const double now = NormalizedTime(p);
  const double length = Length(p.state);
  const bool loops = states_[p.state].definition->loop && length > 0;
  // Here the exit time counts total play and stays reached once passed: 2.5 on a looping clip
  // waits for two and a half loops.
  if (!loops || exit >= 1) return now >= exit;
  // On a looping clip a fractional exit time comes round once a loop: it holds in the step in
  // which a loop passes it.
  const double before = p.windowStart / length;
  // With exit 0.75, a step from 0.7 to 0.8 gives a crossing of 0.75, inside the step. The next
  // step, to 0.9, gives 0.75 again, now behind its start, so the chance returns at 1.75. At 0.3
  // the result is -0.25, before the state began, and is refused.
  const double crossing = std::floor(now - exit) + exit;  // the latest point at that fraction
  return crossing >= 0 && (p.startInclusive ? crossing >= before : crossing > before);
}

// Any State transitions come before the state's own, and within each list the first that fits
// wins, so declared order is priority. Exit times are measured on the current state.
const Animator::BoundTransition* Animator::ChooseTransition() const {
  for (const BoundTransition& t : anyState_) {
    if (!t.valid) continue;
    // Without this check a condition that stays true would restart the state over and over.
    if (!t.definition->canTransitionToSelf && t.destination == current_.state) continue;
    if (ConditionsHold(t) && ExitTimeReached(t, current_)) return &t;
  }
  if (current_.state < 0) return nullptr;
  for (const BoundTransition& t : states_[current_.state].transitions) {
    if (!t.valid) continue;
    if (ConditionsHold(t) && ExitTimeReached(t, current_)) return &t;
  }
  return nullptr;
}

// Enters the destination before the old state exits; both play on during a fade. The transition is
// not read after Enter, as a callback may rebind the animator and free it.
bool Animator::StartTransition(const BoundTransition& t) {
  // The triggers that let the transition through are used up by it.
  for (const BoundCondition& c : t.conditions)
    if (controller_->parameters()[c.parameter].type == AnimatorControllerParameterType::Trigger) values_[c.parameter].b = false;
  const AnimatorStateTransition& def = *t.definition;
  // A duration that is not fixed is a share of the current clip: 0.25 of a clip of 2 seconds fades
  // for 0.5.
  double duration = def.hasFixedDuration ? def.duration : def.duration * Length(current_.state);
  // Written as a negation so that NaN becomes 0 too.
  if (!(duration > 0)) duration = 0;
  next_ = {t.destination, 0};
  inTransition_ = true;
  transitionTime_ = 0;
  transitionDuration_ = duration;
  const Playing entered = next_;
  if (!Enter(entered)) return false;
  // Without a fade the switch happens at once, within this step.
  if (inTransition_ && transitionDuration_ <= 0) {
    const Playing left = current_;
    current_ = next_;
    next_ = {};
    inTransition_ = false;
    if (!Exit(left)) return false;
  }
  return true;
}

void Animator::Advance(float deltaTime) {
  if (current_.state < 0 || IsDestroyed()) return;
  // A callback may destroy this animator, and with it the last reference to its controller,
  // whose states and events the step is still reading: hold the controller until the step ends.
  const std::shared_ptr<const AnimatorController> keepController = controller_;
  const Handle<Animator> self(this);
  const std::uint32_t rev = revision_;

  if (pendingPlay_ >= 0) {
    const int target = pendingPlay_;
    // Cleared before any callback runs, so a Play made by one is kept for the next step.
    pendingPlay_ = -1;
    const Playing leaving = current_;
    const Playing fading = next_;
    const bool hadEntered = entered_;
    const bool wasFading = inTransition_;
    // Turns the normalized start into seconds: 0.25 of a clip of 4 starts at 1.
    current_ = {target, pendingPlayTime_ * Length(target)};
    next_ = {};
    inTransition_ = false;
    entered_ = true;
    // A state that was never entered gets no exit: a Play before the first step skips the starting
    // state altogether. A cut-off fade exits its destination first, then the state it was leaving.
    if (hadEntered) {
      if (wasFading && !Exit(fading)) return;
      if (!Exit(leaving)) return;
    }
    if (!Enter(current_)) return;
  } else if (!entered_) {
    entered_ = true;
    if (!Enter(current_)) return;
  }
  if (!StillRunning(self, rev)) return;

  // A zero or negative delta moves no clock, but the rest of the step still runs, transitions
  // included.
  const double dt = deltaTime > 0 ? static_cast<double>(deltaTime) * speed_ : 0.0;
  auto advance = [&](Playing& p) {
    // Each window starts where the last one ended, so no stretch of the clip is skipped or covered
    // twice.
    p.windowStart = p.time;
    p.startInclusive = p.fresh;
    p.fresh = false;
    const int driver = p.state >= 0 ? states_[static_cast<std::size_t>(p.state)].timeParameter : -1;
    if (driver >= 0) {
      // Stands where the parameter says; events fire only when it moves forwards.
      const double to = static_cast<double>(values_[static_cast<std::size_t>(driver)].f) * Length(p.state);
      // Moving back leaves the window empty, so the events passed over do not fire. A value of 0.5
      // on a clip of 4 seconds stands at 2.
      if (to < p.time) p.windowStart = to;
      p.time = to;
    } else {
      p.time += dt * StateSpeed(p.state);
    }
  };
  advance(current_);
  if (inTransition_) {
    advance(next_);
    // The fade runs on the animator's time, unaffected by the speeds of the two states.
    transitionTime_ += dt;
  }

  // Fired before the transition can end, so the state being left still sends the events of its
  // last stretch.
  if (!FireEvents(current_)) return;
  if (inTransition_ && !FireEvents(next_)) return;

  if (inTransition_ && transitionTime_ >= transitionDuration_) {
    const Playing left = current_;
    current_ = next_;
    next_ = {};
    inTransition_ = false;
    if (!Exit(left)) return;
  }

  // Transitions are chosen only outside a fade, so a fade is not interrupted by another one. One
  // that ended just above may be followed by a new one in the same step, but no more than one
  // starts per step.
  if (!inTransition_)
    if (const BoundTransition* t = ChooseTransition())
      if (!StartTransition(*t)) return;

  if (!Updated(current_)) return;
  if (inTransition_ && !Updated(next_)) return;
}

}  // namespace engine
