/*
 * Turns the configured Type into a template name, a popup class and a descriptor, and has
 * PopupManager load the popup from them. LoadChosenPopup only loads; ShowChosenPopup also readies
 * the result, which shows it or queues it. Both need a running PopupManager to give a popup.
 */
#include "frame/popups/PopupChooser.h"

#include "base/DebugUtils.h"
#include "frame/popups/PopupBasicPrefab.h"
#include "frame/popups/PopupEmptyPrefab.h"
#include "frame/popups/PopupManager.h"
#include "frame/popups/PopupWithImageOnLeftTextOnRightPrefab.h"

namespace OmrikVault {

PopupChooser::PopupChooser()
    : PopupPrefabDictionary{{PopupType::PopupBasic, "PopupGeneric"},
                            {PopupType::PopupWithImageOnLeftTextOnRight, "PopupGeneric_ImageOnLeftTextOnRight"},
                            {PopupType::PopupWithInsideImage, "PopupGeneric"},
                            {PopupType::PopupEmpty, "PopupGeneric_Empty"}} {}

// Gives a reference to the chooser's own descriptor, so what a caller writes there, such as an
// error message, stays for later loads.
PopupTypes::PopupBase& PopupChooser::GetChosenPopupData() {
  switch (Type) {
    case PopupType::PopupWithInsideImage:
      return _PopupWithInsideImage;
    case PopupType::PopupWithImageOnLeftTextOnRight:
      return _PopupWithImageOnLeftTextOnRight;
    case PopupType::PopupEmpty:
      return _PopupEmpty;
    default:
      return _PopupBasic;
  }
}

GenericOmrikPopup* PopupChooser::LoadChosenPopup(bool onlyLoadIfTranslated) {
  PopupManager* manager = PopupManager::Get();
  if (!manager) {
    DebugUtils::LogError("PopupChooser.LoadChosenPopup: no PopupManager is running");
    return nullptr;
  }
  switch (Type) {
    case PopupType::PopupWildCard:
      return manager->LoadPopUp(_PopupWildCard.PrefabName);
    case PopupType::PopupEmpty:
      return manager->LoadPopUp<PopupEmptyPrefab>(PopupPrefabDictionary[Type], _PopupEmpty, false);
    case PopupType::PopupWithImageOnLeftTextOnRight:
      return manager->LoadPopUp<PopupWithImageOnLeftTextOnRightPrefab>(
          PopupPrefabDictionary[Type], _PopupWithImageOnLeftTextOnRight, onlyLoadIfTranslated);
    case PopupType::PopupWithInsideImage:
      return manager->LoadPopUp<PopupBasicPrefab>(PopupPrefabDictionary[Type], _PopupWithInsideImage,
                                                  onlyLoadIfTranslated);
    case PopupType::PopupBasic:
    default:
      // The key is fixed instead of using Type: for a value outside the enum, operator[] would
      // insert an empty template name.
      return manager->LoadPopUp<PopupBasicPrefab>(PopupPrefabDictionary[PopupType::PopupBasic], _PopupBasic,
                                                  onlyLoadIfTranslated);
  }
}

GenericOmrikPopup* PopupChooser::ShowChosenPopup(const std::function<void()>& callbackIfPopupIsShown) {
  if (callbackIfPopupIsShown) callbackIfPopupIsShown();
  GenericOmrikPopup* popup = LoadChosenPopup(false);
  // A failed load gives null, which ReadyUpPopUp accepts and ignores. A popup returned from here
  // may still be waiting in the queue.
  if (PopupManager* manager = PopupManager::Get()) manager->ReadyUpPopUp(popup);
  return popup;
}

}  // namespace OmrikVault
