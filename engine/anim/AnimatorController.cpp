/*
 * Builds the state machine description by appending to deques and looks entries up by name. The
 * Add calls return a reference to the stored entry so the caller can go on filling it in. Nothing
 * here checks names for duplicates or existence, so the order of adding decides both the indices
 * and which of two equal names is found.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorControllerParameter& AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
  parameters_.emplace_back();
  AnimatorControllerParameter& p = parameters_.back();
  p.name = std::move(name);
  p.type = type;
  return p;
}

AnimatorControllerParameter& AnimatorController::AddBool(std::string name, bool value) {
  AnimatorControllerParameter& p = AddParameter(std::move(name), AnimatorControllerParameterType::Bool);
  p.defaultBool = value;
  return p;
}

AnimatorControllerParameter& AnimatorController::AddInt(std::string name, int value) {
  AnimatorControllerParameter& p = AddParameter(std::move(name), AnimatorControllerParameterType::Int);
  p.defaultInt = value;
  return p;
}

AnimatorControllerParameter& AnimatorController::AddFloat(std::string name, float value) {
  AnimatorControllerParameter& p = AddParameter(std::move(name), AnimatorControllerParameterType::Float);
  p.defaultFloat = value;
  return p;
}

// Negative or NaN lengths and speeds are stored as 0, so a speed of -2 becomes 0. Values written
// later through the returned reference bypass this clamp.
AnimatorState& AnimatorController::AddState(std::string name, float length, bool loop, float speed) {
  states_.emplace_back();
  AnimatorState& s = states_.back();
  s.name = std::move(name);
  s.length = length > 0 ? length : 0;
  s.loop = loop;
  s.speed = speed > 0 ? speed : 0;
  return s;
}

// The destination is kept as text without a lookup, so it may name a state added afterwards.
AnimatorStateTransition& AnimatorController::AddAnyStateTransition(std::string destination) {
  anyState_.emplace_back();
  anyState_.back().destinationState = std::move(destination);
  return anyState_.back();
}

// Linear scan in which the first match wins: with states A, B, B, looking up B gives 1.
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

const AnimatorState* AnimatorController::GetState(std::string_view name) const {
  int i = FindState(name);
  return i < 0 ? nullptr : &states_[i];
}

AnimatorState* AnimatorController::GetState(std::string_view name) {
  int i = FindState(name);
  return i < 0 ? nullptr : &states_[i];
}

}  // namespace engine
