/*
 * Keeps a caption in step with the selected option and opens a list to choose another. Show builds
 * one toggle per option under the template and Hide destroys them, so items_ is filled only while
 * the list is expanded. A toggle's change goes to OnSelectItem, which sets the value and then
 * hides the list.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

namespace engine {

void Dropdown::Start() {
  if (RectTransform* t = template_.Get()) t->gameObject().SetActive(false);
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // Closes the list first, so a disabled dropdown leaves no items behind.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::SetOptions(std::vector<OptionData> options) {
  options_ = std::move(options);
  // Fits the old value to the new list without raising onValueChanged: value 5 with three options
  // becomes 2.
  Set(value_, false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const auto& t : texts) options_.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
  int clamped = options_.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  if (clamped == value_) {
    // An unchanged index raises no event, but the option behind it may have new text or a new
    // image.
    RefreshShownValue();
    return;
  }
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  const OptionData* o = value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[value_] : nullptr;
  if (Text* t = caption_.Get()) t->SetText(o ? o->text : std::string());
  if (Image* i = captionImage_.Get()) {
    i->SetSprite(o ? o->image : nullptr);
    // Disabled when the option has no image, so that no empty picture is left beside the caption.
    i->SetEnabled(o && o->image);
  }
}

Toggle* Dropdown::GetItem(int index) const {
  if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  return items_[index].Get();
}

void Dropdown::Show() {
  if (expanded_ || !isActiveAndEnabled() || !IsInteractable()) return;
  expanded_ = true;
  RectTransform* list = template_.Get();
  if (!list) return;
  list->gameObject().SetActive(true);
  // Items go under the template's first child when it has one, otherwise directly under the
  // template.
  Transform* parent = list->transform().childCount() > 0 ? list->transform().GetChild(0) : &list->transform();
  // The listeners capture this handle instead of the raw pointer, so one that fires after the
  // dropdown is gone does nothing.
  Handle<Dropdown> self(this);
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    RectTransform* item = RectTransform::CreateObject("Item " + std::to_string(i) + ": " + options_[i].text, parent);
    item->gameObject().AddComponent<Image>();
    auto* toggle = item->gameObject().AddComponent<Toggle>();
    RectTransform* label = RectTransform::CreateObject("Item Label", item);
    label->gameObject().AddComponent<Text>()->SetText(options_[i].text);
    // Set without notifying and before the listener is added, so marking the current option does
    // not count as choosing it.
    toggle->SetIsOnWithoutNotify(i == value_);
    // The new state is ignored: switching an item on or off both select it and close the list.
    toggle->onValueChanged.AddListener([self, i](bool) {
      if (Dropdown* d = self.Get()) d->OnSelectItem(i);
    });
    items_.emplace_back(toggle);
  }
}

void Dropdown::Hide() {
  if (!expanded_) return;
  // Cleared before the items are destroyed, so a nested call to Hide returns at once.
  expanded_ = false;
  for (auto& h : items_)
    if (Toggle* t = h.Get()) GameObject::Destroy(&t->gameObject());
  items_.clear();
  if (RectTransform* list = template_.Get()) list->gameObject().SetActive(false);
}

void Dropdown::OnSelectItem(int index) {
  SetValue(index);
  Hide();
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (expanded_) Hide();
  else Show();
}

}  // namespace engine
