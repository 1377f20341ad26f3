/*
 * Switches a check mark on and off and lets a group keep at most one of its enabled toggles on. A
 * toggle registers while enabled, and the group holds plain pointers, so it must unregister before
 * it goes away. Set asks the group first and reports its own change last.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowCheckmark();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(*this);
  ShowCheckmark();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
  Selectable::OnDisable();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  // A disabled toggle just remembers the group; OnEnable registers it later.
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (Graphic* g = graphic_.Get()) {
    Color t = g->tint();
    // Shown and hidden through alpha alone, so the graphic keeps its colour.
    t.a = isOn_ ? 1.0f : 0.0f;
    g->SetTint(t);
  }
}

void Toggle::Set(bool value, bool notify) {
  if (isOn_ == value) return;
  isOn_ = value;
  ToggleGroup* g = group_.Get();
  if (g && isActiveAndEnabled()) {
    if (isOn_) {
      // The others go off before this toggle reports: with A on, turning B on raises A's false,
      // then B's true.
      g->NotifyToggleOn(*this, notify);
    } else if (!g->allowSwitchOff() && !g->AnyTogglesOn()) {
      // The last one on of a group that must keep one stays on.
      isOn_ = true;
      return;
    }
  }
  ShowCheckmark();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

ToggleGroup::~ToggleGroup() {
  // Clears the back references, so surviving toggles do not call into a destroyed group.
  for (Toggle* t : toggles_)
    if (t->group_.Get() == this) t->group_.Reset();
}

void ToggleGroup::Start() { EnsureValidState(); }

void ToggleGroup::RegisterToggle(Toggle& t) {
  // OnEnable and SetGroup can both register the same toggle, hence the duplicate check. List order
  // decides which one counts as first.
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}

void ToggleGroup::UnregisterToggle(Toggle& t) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &t), toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& on, bool sendCallback) {
  for (Toggle* t : toggles_) {
    if (t == &on || !t->isOn_) continue;
    // Written directly, since Set would consult the group again for each toggle.
    t->isOn_ = false;
    t->ShowCheckmark();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn_; });
}

void ToggleGroup::ActiveToggles(std::vector<Toggle*>& out) const {
  // Appends to the list without clearing it.
  for (Toggle* t : toggles_)
    if (t->isOn_) out.push_back(t);
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn_) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff_;
  // Lifted for the loop, or Set would turn the last toggle back on. Afterwards none is on, even in
  // a group that otherwise keeps one.
  allowSwitchOff_ = true;
  for (Toggle* t : toggles_) t->Set(false, sendCallback);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
  // More than one on: the first one found stays.
  Toggle* first = GetFirstActiveToggle();
  // With B and C on among A, B and C, B stays on. This applies even when the group allows none on.
  if (first) NotifyToggleOn(*first);
}

}  // namespace engine
