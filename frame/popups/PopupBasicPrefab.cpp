/*
 * Fills a basic popup from its descriptor: background and flair through the base class, then the
 * two texts, then a freshly built row of buttons. Initialize has ButtonWidth fit a button to the
 * area and passes that width on to ButtonX for its place. The click listener holds its own copy of
 * the bound event, so it does not depend on the descriptor living until the click.
 */
#include "frame/popups/PopupBasicPrefab.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "base/DebugUtils.h"
#include "base/Extensions.h"

namespace OmrikVault {

void PopupBasicPrefab::ApplyTextCustomization(engine::RichTextLabel& element,
                                              const PopupTypes::PopupBasic::CustomizationOptions& options,
                                              LocalizedLabelSkrivo* labelScript) {
  element.SetText(options.Text);
  element.SetColor(options.Color);
  element.SetFontSize(static_cast<float>(options.FontSize));
  if (labelScript) labelScript->SetText(options.Text);
}

// The count must be at least 1, as the general case divides by it. In an area of 600, two buttons
// of width 200 get x 200 and 400; three get 100, 300 and 500, whatever their width.
float PopupBasicPrefab::ButtonX(int index, int count, float areaWidth, float buttonWidth) {
  if (count == 1) return areaWidth * 0.5f;
  if (count == 2) return index == 0 ? areaWidth / 2 - buttonWidth * 0.5f : areaWidth / 2 + buttonWidth * 0.5f;
  return (areaWidth / static_cast<float>(count)) * (static_cast<float>(index) + 0.5f);
}

float PopupBasicPrefab::ButtonWidth(int count, float areaWidth, float buttonWidth) {
  constexpr float kGap = 24;
  if (count <= 1) return std::min(buttonWidth, areaWidth);
  // For three buttons in an area of 600 the share is 200 - 24 = 176, so a template 200 wide
  // shrinks to 176 and one 150 wide keeps its width. The floor at 0 covers a share smaller than
  // the gap.
  return std::max(0.0f, std::min(buttonWidth, areaWidth / static_cast<float>(count) - kGap));
}

void PopupBasicPrefab::Initialize(const PopupTypes::PopupBase& options) {
  GenericOmrikPopup::Initialize(options);
  const auto* basic = dynamic_cast<const PopupTypes::PopupBasic*>(&options);
  if (!basic) {
    DebugUtils::LogError("{0}: the options of a basic popup must be PopupBasic", gameObject().name());
    return;
  }
  if (engine::RichTextLabel* heading = TextHeading.Get()) ApplyTextCustomization(*heading, basic->Header, HeadingLabel.Get());
  if (engine::RichTextLabel* description = TextDescription.Get())
    ApplyTextCustomization(*description, basic->Description, DescriptionLabel.Get());

  engine::RectTransform* area = ButtonsArea.Get();
  engine::Engine* engine = engine::Engine::Current();
  if (!area || !engine) return;
  // Whatever the area held before goes first, so that a repeated Initialize does not pile up
  // buttons.
  TransformExtentions::ClearChildObjects(area->transform());
  const int count = static_cast<int>(basic->Buttons.size());
  const float areaWidth = area->size().x;
  engine::Handle<PopupBasicPrefab> self(this);
  for (int i = 0; i < count; ++i) {
    const auto& option = basic->Buttons[static_cast<std::size_t>(i)];
    engine::GameObject* go = engine->Instantiate(cButtonTemplate, &area->transform());
    if (!go) {
      DebugUtils::LogError("{0}: no button template {1}", gameObject().name(), cButtonTemplate);
      return;
    }
    go->transform().SetLocalScale({1, 1, 1});
    engine::RectTransform& rect = engine::RectTransform::Ensure(*go);
    const float width = ButtonWidth(count, areaWidth, rect.sizeDelta().x);
    rect.SetSizeDelta({width, rect.sizeDelta().y});
    rect.SetAnchoredPosition({ButtonX(i, count, areaWidth, width), 0});

    if (auto* button = go->GetComponent<engine::Button>()) {
      auto callback = std::make_shared<engine::UIEvent<>>(option.Callback);
      button->onClick.AddListener([self, callback] {
        // The callback runs before the hide, so while PopupManager is showing this popup, another
        // one readied by the callback queues behind it. The handle is looked up afterwards because
        // the callback may have destroyed the popup.
        callback->Invoke();
        if (PopupBasicPrefab* popup = self.Get()) popup->Hide();
      });
      if (auto* image = go->GetComponent<engine::Image>()) image->SetSprite(option.ButtonImage);
      engine::SpriteState state = button->spriteState();
      state.pressedSprite = option.ButtonImagePressed;
      button->SetSpriteState(state);
    }
    if (auto* label = go->GetComponentInChildren<engine::RichTextLabel>(true))
      ApplyTextCustomization(*label, option.Button, label->gameObject().GetComponent<LocalizedLabelSkrivo>());
  }
}

}  // namespace OmrikVault
