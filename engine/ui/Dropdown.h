#pragma once
// A choice among options. The caption text (and image) shows the chosen option. A click opens the
// list: when a template is set, one item per option is made under the template's content (each a
// toggle, on for the chosen one) and the template is shown; choosing an item sets the value and
// closes the list. Every change of value raises onValueChanged, except through
// SetValueWithoutNotify.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  struct OptionData {
    std::string text;
    SpritePtr image;
  };
  using DropdownEvent = UIEvent<int>;

  DropdownEvent onValueChanged;

  void Start() override;
  void OnDisable() override;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  int value() const { return value_; }
  // Clamped to the options there are.
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();

  Text* captionText() const { return caption_.Get(); }
  void SetCaptionText(Text* t) {
    caption_ = t;
    RefreshShownValue();
  }
  Image* captionImage() const { return captionImage_.Get(); }
  void SetCaptionImage(Image* i) {
    captionImage_ = i;
    RefreshShownValue();
  }
  // The list object, inactive while closed; items are made under its first child (or itself).
  RectTransform* templateRect() const { return template_.Get(); }
  void SetTemplate(RectTransform* t) { template_ = t; }

  void Show();
  void Hide();
  bool IsExpanded() const { return expanded_; }
  // The items of the open list, in option order.
  int ItemCount() const { return static_cast<int>(items_.size()); }
  Toggle* GetItem(int index) const;

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  void Set(int v, bool notify);
  void OnSelectItem(int index);

  std::vector<OptionData> options_;
  int value_ = 0;
  Handle<Text> caption_;
  Handle<Image> captionImage_;
  Handle<RectTransform> template_;
  bool expanded_ = false;
  std::vector<Handle<Toggle>> items_;
};

}  // namespace engine
