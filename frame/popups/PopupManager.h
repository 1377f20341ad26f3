#pragma once
// Loads, queues and shows the data-driven generic popups, one on screen at a time, and offers
// the dated announcements when the main menu starts. Every popup it loads is a new instance, a
// child of the manager, registered under a fresh GUID until its hide clears it.
//
// Readying a popup shows it when none of the manager's popups is on screen and queues it
// otherwise; each hide of the popup on screen runs the manager's close callback, which shows the
// first queued popup. A popup shown from the queue stays its first entry until it is hidden.
// Callbacks a caller adds before readying run before the next queued popup appears.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"
#include "base/DebugUtils.h"
#include "base/OmrikSingleton.h"
#include "frame/popups/GamePopUps.h"
#include "frame/popups/GenericOmrikPopup.h"
#include "frame/popups/PopupTypes.h"

namespace OmrikVault {

class PopupChooser;

class PopupManager : public OmrikSingleton<PopupManager> {
 public:
  struct GameStartPopupInfo {
    struct DateStruct {
      int Day = 1;
      int Month = 1;
      int Year = 2000;
    };
    DateStruct StartDate;
    DateStruct EndDate;
    // The key under which the save records the announcement as shown.
    std::string PopupID;
    engine::Handle<PopupChooser> Chooser;
  };

  std::vector<GameStartPopupInfo> GameStartPopups;
  engine::Handle<PopupChooser> NoDiskSpacePopup;
  std::map<std::string, engine::Handle<GenericOmrikPopup>, std::less<>> LoadedPopUps;
  std::vector<engine::Handle<GenericOmrikPopup>> PopUpQueue;
  bool PopUpBeingShown = false;

  // Registers, then hides every popup of the manager.
  void Awake() override;

  // A new, inactive instance of "PopUps/" + name under the manager, covering its rectangle,
  // registered under a new GUID; not initialised. Null (with an error line) when the template is
  // missing or carries no popup.
  GenericOmrikPopup* LoadPopUp(std::string_view name);
  // LoadPopUp, then Initialize(options). With onlyLoadIfLocalized the options must describe a
  // basic popup and every text must be translated, else nothing is created. Null (with an error
  // line, and nothing left behind) when the popup is not a T or the options are not basic.
  template <class T>
  T* LoadPopUp(std::string_view name, const PopupTypes::PopupBase& options, bool onlyLoadIfLocalized);
  // Loads (never filtered) and shows at once, outside the queue.
  template <class T>
  T* ShowPopup(std::string_view name, const PopupTypes::PopupBase& options);

  // Whether the header, the description and every button label have a translation in the
  // current language.
  static bool IsWholePopupLocalized(const PopupTypes::PopupBasic& data);

  GenericOmrikPopup* ReadyUpPopUp(std::string_view name);
  GenericOmrikPopup* ReadyUpPopUp(GenericOmrikPopup* loadedPopup);
  void AddToQueue(GenericOmrikPopup* popup);
  void ShowPopUp(GenericOmrikPopup* loadedPopup);
  void ShowQueuedPopUp();
  // Destroys the popup of that GUID (at the end of the frame) and drops it from the queue and the
  // registry; nothing for a GUID not registered.
  void ClearPopup(std::string_view uuid);
  // Deactivates every child of the manager; flags, registry and queue stay as they are.
  void HideAllPopups();

  // For each dated announcement in list order: when the save has not recorded it and today's
  // local date lies in its window (both ends included), its popup is loaded (only when fully
  // translated) and readied, with a close callback that records it as shown once it has been on
  // screen (one hidden while still queued is offered again). An entry with a
  // date that is not a calendar date is skipped with an error line.
  void ShowAnnouncementPopups();
  void ShowNoDiskSpaceAvailablePopup(const std::string& errorMessage);

 private:
  GenericOmrikPopup* LoadForOptions(std::string_view name, const PopupTypes::PopupBase& options,
                                    bool onlyLoadIfLocalized);
  void Discard(GenericOmrikPopup& popup, std::string_view name, std::string_view wanted);
};

template <class T>
T* PopupManager::LoadPopUp(std::string_view name, const PopupTypes::PopupBase& options, bool onlyLoadIfLocalized) {
  GenericOmrikPopup* loaded = LoadForOptions(name, options, onlyLoadIfLocalized);
  if (!loaded) return nullptr;
  T* popup = dynamic_cast<T*>(loaded);
  if (!popup) {
    Discard(*loaded, name, ClassNameOf(typeid(T)));
    return nullptr;
  }
  popup->Initialize(options);
  return popup;
}

template <class T>
T* PopupManager::ShowPopup(std::string_view name, const PopupTypes::PopupBase& options) {
  T* popup = LoadPopUp<T>(name, options, false);
  if (popup) popup->Show();
  return popup;
}

}  // namespace OmrikVault
