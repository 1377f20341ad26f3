#pragma once
// A designer's choice of one generic popup: which kind, and the descriptor of each kind. The
// chooser loads the chosen kind through PopupManager with the template its kind maps to.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "frame/popups/GenericOmrikPopup.h"
#include "frame/popups/PopupTypes.h"

namespace OmrikVault {

class PopupChooser : public engine::Component {
 public:
  enum class PopupType : int {
    PopupBasic = 0,
    PopupWithInsideImage = 1,
    PopupWithImageOnLeftTextOnRight = 2,
    PopupEmpty = 3,
    PopupWildCard = 4,
  };

  PopupType Type = PopupType::PopupBasic;
  PopupTypes::PopupBasic _PopupBasic;
  PopupTypes::PopupWithInsideImage _PopupWithInsideImage;
  PopupTypes::PopupWithImageOnLeftTextOnRight _PopupWithImageOnLeftTextOnRight;
  PopupTypes::PopupEmpty _PopupEmpty;
  PopupTypes::PopupWildCard _PopupWildCard;
  // Template names by kind; the wild card names its own.
  std::map<PopupType, std::string> PopupPrefabDictionary;

  PopupChooser();

  PopupType GetChosenType() const { return Type; }
  // The descriptor of the chosen kind; the basic one for the wild card.
  PopupTypes::PopupBase& GetChosenPopupData();
  // The chosen popup, loaded and initialised (the wild card is loaded by its template name and
  // not initialised); with onlyLoadIfTranslated a text kind that is not fully translated gives
  // nothing. The custom-content kind and the wild card are never filtered.
  GenericOmrikPopup* LoadChosenPopup(bool onlyLoadIfTranslated);
  // Runs the callback first when one is given, then loads (unfiltered) and readies the popup.
  GenericOmrikPopup* ShowChosenPopup(const std::function<void()>& callbackIfPopupIsShown = {});
};

}  // namespace OmrikVault

template <>
struct engine::EnumTraits<OmrikVault::PopupChooser::PopupType> {
  using T = OmrikVault::PopupChooser::PopupType;
  static constexpr engine::EnumEntry<T> kEntries[] = {
      ENGINE_ENUM_ENTRY(T, PopupBasic),
      ENGINE_ENUM_ENTRY(T, PopupWithInsideImage),
      ENGINE_ENUM_ENTRY(T, PopupWithImageOnLeftTextOnRight),
      ENGINE_ENUM_ENTRY(T, PopupEmpty),
      ENGINE_ENUM_ENTRY(T, PopupWildCard),
  };
};
