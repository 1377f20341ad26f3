#pragma once
// A set of toggles of which at most one is on (exactly one, unless switching off is allowed).
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  ~ToggleGroup() override;
  void Start() override;

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

  void RegisterToggle(Toggle& t);
  void UnregisterToggle(Toggle& t);
  // The toggle was switched on: the others go off (notifying as asked).
  void NotifyToggleOn(Toggle& t, bool sendCallback = true);
  bool AnyTogglesOn() const;
  void ActiveToggles(std::vector<Toggle*>& out) const;
  Toggle* GetFirstActiveToggle() const;
  // Only when switching off is allowed, or with force.
  void SetAllTogglesOff(bool sendCallback = true);
  // Exactly one on when switching off is not allowed: the first registered one when none is.
  void EnsureValidState();
  const std::vector<Toggle*>& toggles() const { return toggles_; }

 private:
  std::vector<Toggle*> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine
