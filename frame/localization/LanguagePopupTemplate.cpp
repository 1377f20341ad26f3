/*
 * Builds the language popup and the two pieces it multiplies, a row and a button, and registers
 * the three builders under their template paths. The builders fix sizes and store references in
 * the popup and button scripts. Which languages get a button, and where rows and buttons stand, is
 * settled later by the popup script when it fills itself. Flags are loaded once per code and
 * shared by popups built afterwards.
 */
#include "frame/localization/LanguagePopupTemplate.h"

#include <map>
#include <optional>
#include <string>

#include "base/DebugUtils.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "services/localization/LocalizationManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/localization/PopupContent_ChangeLanguage.h"
#include "frame/popups/PopupTemplates.h"

namespace OmrikVault {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Sized to fit a 1024 x 768 screen with a margin; the popup canvas's scaler keeps it in
// proportion on larger screens.
constexpr engine::Vector2 kBody{960, 720};
// Three of these with the popup script's gaps of 20 take 3 * 280 + 2 * 20 = 880, which fits the
// row's width of 920.
constexpr engine::Vector2 kButton{280, 104};
constexpr float kRowHeight = 116;

// A row of language buttons; PopupContent_ChangeLanguage places the rows and their buttons.
void LayOutRow(GameObject& row) {
  RectTransform& rt = RectTransform::Ensure(row);
  rt.SetSizeDelta({kBody.x - 40, kRowHeight});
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
  // Hidden at first; the button script shows the ring when its language is the selected one.
  ring->gameObject().SetActive(false);
  script->SelectedRing = &ring->gameObject();

  RectTransform* icon = RectTransform::CreateObject("Icon", &rt);
  icon->SetSizeDelta({96, 64});
  // Measured from the button's left edge the icon covers 14 to 110, that is 62 less and plus half
  // of 96. The label, 160 wide about x = 50, begins at 110, so widening either makes them overlap.
  icon->SetAnchoredPosition({-kButton.x * 0.5f + 62, 0});
  script->Icon = icon->gameObject().AddComponent<engine::Image>();

  engine::Text& label = PopupTemplates::AddText(rt, "Label", "", 26, {50, 0}, {kButton.x - 120, kButton.y - 12});
  label.SetResizeTextForBestFit(true);
  label.SetResizeTextMinSize(14);
  label.SetResizeTextMaxSize(26);
  script->LocLabelScript = label.gameObject().AddComponent<LocalizedLabel>();

  // The listener keeps a handle rather than the pointer, so a press that arrives after the script
  // is gone does nothing.
  engine::Handle<PopupContent_ChangeLanguage_Button> self(script);
  button->onClick.AddPersistentListener(
      [self] {
        if (auto* b = self.Get()) b->ChangeLanguage();
      },
      "ChangeLanguage");
}

// The flag of a language code, drawn by tools/flag_gen into data/UI/Flags; null when missing.
engine::SpritePtr FlagOf(const std::string& code) {
  static std::map<std::string, engine::SpritePtr> flags;
  if (auto it = flags.find(code); it != flags.end()) return it->second;
  engine::SpritePtr sprite;
  if (std::optional<std::string> bytes = engine::Resources::LoadText("UI/Flags/" + code + ".png")) {
    auto texture = std::make_shared<engine::Texture2D>();
    if (engine::ImageConversion::LoadImage(*texture, *bytes)) {
      texture->SetName("Flag " + code);
      sprite = engine::Sprite::Create(texture);
      sprite->SetName("Flag " + code);
    }
  }
  if (!sprite) DebugUtils::LogError("The language popup has no flag for {0}", code);
  // A null result is stored as well, so a missing flag is looked for and logged once per code, not
  // each time a popup is built.
  flags.emplace(code, sprite);
  return sprite;
}

}  // namespace

void RegisterLanguagePopupTemplate() {
  engine::TemplateCatalog::Register(cChangeLanguageButton, BuildButton);
  engine::TemplateCatalog::Register(cChangeLanguageRow, LayOutRow);
  engine::TemplateCatalog::Register(cChangeLanguagePopup, BuildLanguagePopup);
}

void BuildLanguagePopup(GameObject& root) {
  auto* popup = root.AddComponent<PopupContent_ChangeLanguage>();
  RectTransform& body = PopupTemplates::BuildAnimatedShell(root, *popup, kBody);
  PopupTemplates::AddText(body, "Heading", "ChangeLanguage_Title", 44, {0, kBody.y * 0.5f - 56}, {kBody.x - 80, 72});

  RectTransform* wrapper = RectTransform::CreateObject("LanguageIconsWrapper", &body);
  // Four rows of 116 give a height of 464. PlaceRows divides by the same four, so a fifth row
  // would fall below the wrapper.
  wrapper->SetSizeDelta({kBody.x - 40, 4 * kRowHeight});
  wrapper->SetAnchoredPosition({0, 8});
  RectTransform* first = RectTransform::CreateObject("IconsRow", wrapper);
  LayOutRow(first->gameObject());

  for (eLanguage language : LocalizationManager::AllLanguages()) {
    // The popup script finds an icon by comparing this code with the one it gets from the same
    // function, so both places must keep using it.
    const std::string code = LocalizationManager::GetLanguageFourLetterIdentifier(language);
    popup->LanguageIcons.push_back({code, FlagOf(code)});
  }
  popup->LanguageIconsWrapper = &wrapper->gameObject();
  popup->IconsRow = &first->gameObject();
  // Further rows and the buttons are instantiated from these paths, so they must match the ones
  // registered above.
  popup->LanguageButtonPrefab = std::string(cChangeLanguageButton);
  popup->IconsRowPrefab = std::string(cChangeLanguageRow);
  engine::Handle<PopupContent_ChangeLanguage> self(popup);
  PopupTemplates::AddButton(body, "ConfirmButton", "Popup_OK", {0, -kBody.y * 0.5f + 70}, [self] {
    if (auto* p = self.Get()) p->ChangeLanguage();
  }, "ChangeLanguage");
}

}  // namespace OmrikVault
