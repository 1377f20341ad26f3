#pragma once
// The popup in which the user chooses the interface language: one button per language the
// localisation manager offers, in rows of NumberOfIconsPerRow (the first row is the template of
// the others), each with its icon and its localised name. A press marks the button and goes to
// the next page; confirming closes the popup and, when the choice differs from the current
// language, changes the language once the popup has closed (which returns to the main menu).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "base/eLanguage.h"
#include "frame/popups/AnimatedOmrikPopup.h"
#include "services/localization/LocalizedLabel.h"

namespace OmrikVault {

class LocalizationManager;
class PopupContent_ChangeLanguage;

class PopupContent_ChangeLanguage_Button : public engine::Component {
 public:
  engine::Handle<engine::Image> Icon;
  engine::Handle<engine::GameObject> SelectedRing;
  engine::Handle<LocalizedLabel> LocLabelScript;
  eLanguage Language = eLanguage::English;
  engine::Handle<PopupContent_ChangeLanguage> Script;

  // Bound to the button's press.
  void ChangeLanguage();
  void Initialize(eLanguage language, const std::string& twoLetterCountryIdentifier, engine::SpritePtr icon,
                  PopupContent_ChangeLanguage& changeLanguageScript);
  void Deselect();
  bool IsRingShown() const;
};

class PopupContent_ChangeLanguage : public AnimatedOmrikPopup {
 public:
  struct LanguageIcon {
    std::string Code;
    engine::SpritePtr Icon;
  };

  engine::Handle<engine::GameObject> LanguageIconsWrapper;  // its transform holds the further rows
  engine::Handle<engine::GameObject> IconsRow;
  // Template paths: one language button, and an empty row laid out as IconsRow (the further rows).
  std::string LanguageButtonPrefab;
  std::string IconsRowPrefab;
  std::vector<LanguageIcon> LanguageIcons;
  engine::Handle<engine::HorizontalScrollSnap> HScroll;
  int NumberOfIconsPerRow = 3;
  LocalizationManager* LocManager = nullptr;
  eLanguage SelectedLanguage = eLanguage::English;
  std::vector<engine::Handle<PopupContent_ChangeLanguage_Button>> Buttons;

  void Awake() override;

  // Bound to the confirm button.
  void ChangeLanguage();
  void SetSelectedLanguage(eLanguage lang);
  eLanguage GetCurrentSelectedLanguage() const { return SelectedLanguage; }
  void GoToNextPage();
  // The rows made, the first one included.
  const std::vector<engine::Handle<engine::GameObject>>& Rows() const { return mRows; }

 private:
  void SetupAvailableLanguages();
  // Places the rows top to bottom and each row's buttons side by side about its middle.
  void PlaceRows();
  std::vector<engine::Handle<engine::GameObject>> mRows;
};

}  // namespace OmrikVault
