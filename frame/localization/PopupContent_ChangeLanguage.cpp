/*
 * Fills the language popup with buttons and carries the choice from a press to the change of
 * language. On waking, the popup copies the manager's current language, makes rows and buttons
 * from the templates and places them. A press goes from the button's script to the popup, which
 * records the language and has the other buttons drop their rings. Confirming hides the popup and
 * leaves a new choice to a callback that runs once it has closed.
 */
#include "frame/localization/PopupContent_ChangeLanguage.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "base/DebugUtils.h"
#include "base/Extensions.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {

// The language button.

void PopupContent_ChangeLanguage_Button::ChangeLanguage() {
  // The ring is lit here because the popup's round of Deselect calls only hides rings and would
  // not light this one.
  if (engine::GameObject* ring = SelectedRing.Get()) ring->SetActive(true);
  PopupContent_ChangeLanguage* popup = Script.Get();
  if (!popup) return;
  popup->SetSelectedLanguage(Language);
  popup->GoToNextPage();
}

void PopupContent_ChangeLanguage_Button::Initialize(eLanguage language, const std::string& twoLetterCountryIdentifier,
                                                    engine::SpritePtr icon,
                                                    PopupContent_ChangeLanguage& changeLanguageScript) {
  Script = &changeLanguageScript;
  Language = language;
  if (engine::Image* image = Icon.Get()) image->SetSprite(std::move(icon));
  if (language == changeLanguageScript.SelectedLanguage)
    if (engine::GameObject* ring = SelectedRing.Get()) ring->SetActive(true);
  // For English and a country code "xx" the label receives "BookmarkMenu_xx_English", so renaming
  // an enum entry changes the text passed on.
  if (LocalizedLabel* label = LocLabelScript.Get())
    label->SetText("BookmarkMenu_" + twoLetterCountryIdentifier + "_" + std::string(engine::EnumName(language)));
}

void PopupContent_ChangeLanguage_Button::Deselect() {
  const PopupContent_ChangeLanguage* popup = Script.Get();
  // The selected language's button keeps its ring; with no popup to ask, the ring is hidden.
  if (popup && popup->SelectedLanguage == Language) return;
  if (engine::GameObject* ring = SelectedRing.Get()) ring->SetActive(false);
}

bool PopupContent_ChangeLanguage_Button::IsRingShown() const {
  const engine::GameObject* ring = SelectedRing.Get();
  return ring && ring->activeSelf();
}

// The popup.

void PopupContent_ChangeLanguage::Awake() {
  AnimatedOmrikPopup::Awake();
  LocManager = LocalizationManager::Get();
  if (!LocManager) {
    DebugUtils::LogError("PopupContent_ChangeLanguage: no LocalizationManager; no languages to offer");
    return;
  }
  // Has to precede the making of the buttons, since Initialize lights the ring of the one whose
  // language equals this value.
  SelectedLanguage = LocManager->GetAppLanguage();
  SetupAvailableLanguages();
}

void PopupContent_ChangeLanguage::SetupAvailableLanguages() {
  engine::GameObject* firstRow = IconsRow.Get();
  engine::Engine* engine = engine::Engine::Current();
  if (!firstRow || !engine) return;
  // Anything the template row already holds goes, so that the first row starts out empty like the
  // added ones.
  TransformExtentions::ClearChildObjects(firstRow->transform());
  mRows = {firstRow};
  Buttons.clear();
  engine::GameObject* row = firstRow;
  // Zero or a negative setting counts as one per row, which keeps the remainder below from
  // dividing by zero.
  const int perRow = NumberOfIconsPerRow > 0 ? NumberOfIconsPerRow : 1;
  const std::vector<eLanguage>& languages = LocManager->SupportedLanguages;
  for (std::size_t i = 0; i < languages.size(); ++i) {
    const eLanguage language = languages[i];
    // With three per row, indices 3 and 6 open new rows; index 0 is left out because the first row
    // already exists.
    if (i > 0 && i % static_cast<std::size_t>(perRow) == 0) {
      engine::GameObject* wrapper = LanguageIconsWrapper.Get();
      row = engine->Instantiate(IconsRowPrefab, wrapper ? &wrapper->transform() : firstRow->transform().parent());
      if (!row) {
        DebugUtils::LogError("PopupContent_ChangeLanguage: no row template {0}", IconsRowPrefab);
        return;
      }
      TransformExtentions::ClearChildObjects(row->transform());
      mRows.push_back(row);
    }
    engine::GameObject* go = engine->Instantiate(LanguageButtonPrefab, &row->transform());
    auto* button = go ? go->GetComponent<PopupContent_ChangeLanguage_Button>() : nullptr;
    if (!button) {
      DebugUtils::LogError("PopupContent_ChangeLanguage: no language button template {0}", LanguageButtonPrefab);
      return;
    }
    const std::string code = LocalizationManager::GetLanguageFourLetterIdentifier(language);
    // Stays null when no entry has the code; the language still gets its button.
    engine::SpritePtr icon;
    for (const LanguageIcon& entry : LanguageIcons)
      if (entry.Code == code) {
        icon = entry.Icon;
        break;
      }
    go->SetName("LanguageButton_" + std::string(engine::EnumName(language)));  // scripts press it by name
    button->Initialize(language, LocalizationManager::GetTwoLetterCountryCode(language), icon, *this);
    Buttons.emplace_back(button);
  }
  PlaceRows();
}

void PopupContent_ChangeLanguage::PlaceRows() {
  // Rows stacked from the wrapper's top, each as tall as the wrapper's height shared among four;
  // the buttons of a row side by side about its middle, a fixed gap apart.
  constexpr float kGap = 20;
  engine::GameObject* wrapper = LanguageIconsWrapper.Get();
  engine::RectTransform* area = wrapper ? wrapper->GetComponent<engine::RectTransform>() : nullptr;
  if (!area) return;
  const float rowHeight = area->sizeDelta().y / 4;
  for (std::size_t r = 0; r < mRows.size(); ++r) {
    engine::GameObject* row = mRows[r].Get();
    if (!row) continue;
    engine::RectTransform& rowRect = engine::RectTransform::Ensure(*row);
    // Positions count from the wrapper's middle. At a height of 464 the rows are 116 tall, and the
    // first two centres lie at 232 - 58 = 174 and at 58.
    rowRect.SetAnchoredPosition({0, area->sizeDelta().y * 0.5f - rowHeight * (static_cast<float>(r) + 0.5f)});
    std::vector<engine::RectTransform*> buttons;
    // Children cleared earlier can still be listed while they await destruction; counting them
    // would push the row's buttons off centre.
    for (engine::Transform* child : row->transform().children())
      if (!child->gameObject().IsDestroyed())
        if (auto* rt = child->gameObject().GetComponent<engine::RectTransform>()) buttons.push_back(rt);
    const float count = static_cast<float>(buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const float pitch = buttons[i]->sizeDelta().x + kGap;
      // Three buttons 280 wide have a pitch of 300 and stand at -300, 0 and 300; two stand at -150
      // and 150. The pitch comes from each button's own width, so the even spacing relies on equal
      // widths.
      buttons[i]->SetAnchoredPosition({(static_cast<float>(i) - (count - 1) * 0.5f) * pitch, 0});
    }
  }
}

void PopupContent_ChangeLanguage::SetSelectedLanguage(eLanguage lang) {
  // Stored before the loop because Deselect compares each button's language with it.
  SelectedLanguage = lang;
  for (const auto& handle : Buttons)
    if (PopupContent_ChangeLanguage_Button* button = handle.Get()) button->Deselect();
}

void PopupContent_ChangeLanguage::GoToNextPage() {
  // The scroll is optional: without one, a press just marks the choice.
  if (engine::HorizontalScrollSnap* scroll = HScroll.Get()) scroll->NextScreen();
}

void PopupContent_ChangeLanguage::ChangeLanguage() {
  // With no manager, or with the current language still selected, confirming just closes the
  // popup.
  if (LocManager && SelectedLanguage != LocManager->AppLanguage()) {
    // Copied so that the callback does not depend on the popup, and registered before Hide starts
    // the closing.
    const eLanguage chosen = SelectedLanguage;
    // The manager outlives every popup; the change waits until the popup has closed.
    AddCallbackWhenPopupCloses([chosen] {
      if (LocalizationManager* manager = LocalizationManager::Get()) manager->ChangeLanguage(chosen, false);
    });
  }
  Hide();
}

}  // namespace OmrikVault
