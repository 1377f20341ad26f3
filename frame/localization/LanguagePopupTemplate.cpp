#include "frame/localization/LanguagePopupTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "frame/localization/PopupContent_ChangeLanguage.h"
#include "frame/popups/PopupTemplates.h"

namespace OmrikVault {
namespace {

using engine::GameObject;
using engine::RectTransform;

constexpr engine::Vector2 kBody{1400, 900};
constexpr engine::Vector2 kButton{360, 130};
constexpr float kRowHeight = 150;

void LayOutRow(GameObject& row) {
  RectTransform& rt = RectTransform::Ensure(row);
  rt.SetSizeDelta({kBody.x - 100, kRowHeight});
  auto* layout = row.AddComponent<engine::HorizontalLayoutGroup>();
  layout->SetSpacing(30);
  layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
}

void BuildButton(GameObject& root) {
  RectTransform& rt = RectTransform::Ensure(root);
  rt.SetSizeDelta(kButton);
  auto* background = root.AddComponent<engine::Image>();
  background->SetSprite(PopupTemplates::DefaultSprite(PopupTemplates::cButtonSprite));
  auto* button = root.AddComponent<engine::Button>();
  button->SetTargetGraphic(background);
  auto* script = root.AddComponent<PopupContent_ChangeLanguage_Button>();

  RectTransform* ring = RectTransform::CreateObject("SelectedRing", &rt);
  PopupTemplates::Stretch(ring->gameObject());
  ring->gameObject().AddComponent<engine::Image>()->SetColor(engine::Color(1, 0.8f, 0.2f, 0.5f));
  ring->gameObject().SetActive(false);
  script->SelectedRing = &ring->gameObject();

  RectTransform* icon = RectTransform::CreateObject("Icon", &rt);
  icon->SetSizeDelta({90, 90});
  icon->SetAnchoredPosition({-120, 0});
  script->Icon = icon->gameObject().AddComponent<engine::Image>();

  engine::Text& label = PopupTemplates::AddText(rt, "Label", "", 30, {45, 0}, {250, 110});
  script->LocLabelScript = label.gameObject().AddComponent<LocalizedLabel>();

  engine::Handle<PopupContent_ChangeLanguage_Button> self(script);
  button->onClick.AddPersistentListener(
      [self] {
        if (auto* b = self.Get()) b->ChangeLanguage();
      },
      "ChangeLanguage");
}

}  // namespace

void RegisterLanguagePopupTemplate() {
  engine::TemplateCatalog::Register(cChangeLanguageButton, BuildButton);
  engine::TemplateCatalog::Register(cChangeLanguageRow, LayOutRow);
  engine::TemplateCatalog::Register(cChangeLanguagePopup, [](GameObject& root) {
    auto* popup = root.AddComponent<PopupContent_ChangeLanguage>();
    RectTransform& body = PopupTemplates::BuildAnimatedShell(root, *popup, kBody);
    PopupTemplates::AddText(body, "Heading", "ChangeLanguage_Title", 48, {0, kBody.y * 0.5f - 80}, {kBody.x - 100, 100});

    RectTransform* wrapper = RectTransform::CreateObject("LanguageIconsWrapper", &body);
    wrapper->SetSizeDelta({kBody.x - 100, kBody.y - 320});
    wrapper->SetAnchoredPosition({0, 10});
    auto* column = wrapper->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    RectTransform* first = RectTransform::CreateObject("IconsRow", wrapper);
    LayOutRow(first->gameObject());

    popup->LanguageIconsWrapper = &wrapper->gameObject();
    popup->IconsRow = &first->gameObject();
    popup->LanguageButtonPrefab = std::string(cChangeLanguageButton);
    popup->IconsRowPrefab = std::string(cChangeLanguageRow);
    engine::Handle<PopupContent_ChangeLanguage> self(popup);
    PopupTemplates::AddButton(body, "ConfirmButton", "Popup_OK", {0, -kBody.y * 0.5f + 90}, [self] {
      if (auto* p = self.Get()) p->ChangeLanguage();
    }, "ChangeLanguage");
  });
}

}  // namespace OmrikVault
