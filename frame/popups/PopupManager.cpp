/*
 * Loads popups under its own object, registers them by GUID and puts them on screen one at a time.
 * ReadyUpPopUp shows a popup at once or, while PopUpBeingShown is set, queues it. When the shown
 * popup hides, GenericOmrikPopup::Hide first has ClearPopup drop it from the registry and queue;
 * then its close callback clears the flag and shows the next in line. Announcements and the disk
 * space message take the same path through a PopupChooser.
 */
#include "frame/popups/PopupManager.h"

#include <chrono>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/xml/DateTime.h"
#include "frame/popups/PopupChooser.h"
#include "frame/save/UserSaveDataManager.h"
#include "services/localization/LocalizationManager.h"

namespace OmrikVault {
namespace {

using Date = std::chrono::sys_days;

std::optional<Date> CalendarDate(const PopupManager::GameStartPopupInfo::DateStruct& d) {
  // Checked first because the conversion to sys_days does not reject impossible days: 30 February
  // would quietly become a day in March.
  if (!engine::DateTime::FromParts(d.Year, d.Month, d.Day)) return std::nullopt;
  using namespace std::chrono;
  return sys_days{year{d.Year} / month{static_cast<unsigned>(d.Month)} / day{static_cast<unsigned>(d.Day)}};
}

Date LocalToday() {
  const engine::Clock& clock = engine::Clock::Current();
  engine::SystemTime now = clock.UtcNow();
  // Shifting to local time before cutting off the hours gives the local day: 23:30 UTC with an
  // offset of two hours already counts as the next day.
  return std::chrono::floor<std::chrono::days>(now + clock.LocalOffset(now));
}

}  // namespace

void PopupManager::Awake() {
  OmrikSingleton<PopupManager>::Awake();
  HideAllPopups();
}

GenericOmrikPopup* PopupManager::LoadPopUp(std::string_view name) {
  std::string path = "PopUps/" + std::string(name);
  GenericOmrikPopup* popup = GenericOmrikPopup::Instantiate(path, transform(), "PopupManager.LoadPopUp", true);
  if (!popup) return nullptr;
  LoadedPopUps.emplace(popup->InitGuid(), engine::Handle<GenericOmrikPopup>(popup));
  return popup;
}

GenericOmrikPopup* PopupManager::LoadForOptions(std::string_view name, const PopupTypes::PopupBase& options,
                                                bool onlyLoadIfLocalized) {
  // The filter runs before anything is built, so an untranslated popup leaves no object or
  // registry entry behind.
  if (onlyLoadIfLocalized) {
    const auto* basic = dynamic_cast<const PopupTypes::PopupBasic*>(&options);
    if (!basic) {
      DebugUtils::LogError("PopupManager.LoadPopUp: {0} can only be filtered by translation with basic options", name);
      return nullptr;
    }
    if (!IsWholePopupLocalized(*basic)) return nullptr;
  }
  return LoadPopUp(name);
}

void PopupManager::Discard(GenericOmrikPopup& popup, std::string_view name, std::string_view wanted) {
  DebugUtils::LogError("PopupManager.LoadPopUp: the popup of {0} is not a {1}", name, wanted);
  // Works by GUID, so the popup must already have been registered by LoadPopUp.
  ClearPopup(popup.Uuid);
}

bool PopupManager::IsWholePopupLocalized(const PopupTypes::PopupBasic& data) {
  LocalizationManager* loc = LocalizationManager::Get();
  // With no localization manager nothing counts as translated, so filtered loads give null.
  if (!loc) return false;
  if (!loc->IsTextLocalisedForCurrentLanguage(data.Header.Text)) return false;
  if (!loc->IsTextLocalisedForCurrentLanguage(data.Description.Text)) return false;
  for (const auto& button : data.Buttons)
    if (!loc->IsTextLocalisedForCurrentLanguage(button.Button.Text)) return false;
  return true;
}

GenericOmrikPopup* PopupManager::ReadyUpPopUp(std::string_view name) { return ReadyUpPopUp(LoadPopUp(name)); }

GenericOmrikPopup* PopupManager::ReadyUpPopUp(GenericOmrikPopup* loadedPopup) {
  if (!loadedPopup) return nullptr;
  if (PopUpBeingShown)
    AddToQueue(loadedPopup);
  else
    ShowPopUp(loadedPopup);
  return loadedPopup;
}

void PopupManager::AddToQueue(GenericOmrikPopup* popup) {
  if (popup) PopUpQueue.emplace_back(popup);
}

void PopupManager::ShowPopUp(GenericOmrikPopup* loadedPopup) {
  if (!loadedPopup) return;
  DebugUtils::LogMessage(MessageFilter::Gui, "PopupManager.ShowPopUp( {0} )", loadedPopup->gameObject().name());
  loadedPopup->Show();
  PopUpBeingShown = true;
  engine::Handle<PopupManager> self(this);
  loadedPopup->AddCallbackWhenPopupCloses([self] {
    PopupManager* manager = self.Get();
    if (!manager) return;
    // The flag must drop before ShowQueuedPopUp, or ReadyUpPopUp would append the next popup to
    // the queue again instead of showing it.
    manager->PopUpBeingShown = false;
    manager->ShowQueuedPopUp();
  });
}

void PopupManager::ShowQueuedPopUp() {
  // Entries whose popup went with its scene are dropped rather than shown.
  while (!PopUpQueue.empty() && (!PopUpQueue.front().IsAlive() || PopUpQueue.front()->IsDestroyed()))
    PopUpQueue.erase(PopUpQueue.begin());
  if (PopUpQueue.empty()) return;
  // The entry stays in the queue while its popup is on screen; ClearPopup removes it when the
  // popup hides.
  ReadyUpPopUp(PopUpQueue.front().Get());
}

void PopupManager::ClearPopup(std::string_view uuid) {
  auto it = LoadedPopUps.find(uuid);
  // Hide calls this for title popups too, which have no entry here and are left alone.
  if (it == LoadedPopUps.end()) return;
  DebugUtils::LogMessage(MessageFilter::Gui, "PopupManager.ClearPopup( {0} )", uuid);
  engine::Handle<GenericOmrikPopup> popup = it->second;
  if (GenericOmrikPopup* p = popup.Get()) engine::GameObject::Destroy(&p->gameObject());
  std::erase(PopUpQueue, popup);
  LoadedPopUps.erase(it);
}

void PopupManager::HideAllPopups() {
  const std::vector<engine::Transform*> children = transform().children();
  // Only deactivates the objects: Hide does not run, so open flags, callbacks, registry and queue
  // stay as they are.
  for (engine::Transform* child : children) child->gameObject().SetActive(false);
}

void PopupManager::ShowAnnouncementPopups() {
  UserSaveDataManager* save = UserSaveDataManager::Get();
  const Date today = LocalToday();
  for (const GameStartPopupInfo& info : GameStartPopups) {
    const bool shown = save && save->AlreadyShowedThisPopup(info.PopupID);
    std::optional<Date> start = CalendarDate(info.StartDate);
    std::optional<Date> end = CalendarDate(info.EndDate);
    if (!start || !end) {
      DebugUtils::LogError("PopupManager.ShowAnnouncementPopups: the announcement {0} has a date that is not a "
                           "calendar date; skipped",
                           info.PopupID);
      continue;
    }
    // Both ends count: an announcement that starts and ends on the same day is offered on that
    // day.
    if (shown || today < *start || today > *end) continue;
    PopupChooser* chooser = info.Chooser.Get();
    if (!chooser) {
      DebugUtils::LogError("PopupManager.ShowAnnouncementPopups: the announcement {0} has no popup", info.PopupID);
      continue;
    }
    GenericOmrikPopup* popup = chooser->LoadChosenPopup(true);
    if (!popup) continue;
    std::string id = info.PopupID;
    engine::Handle<GenericOmrikPopup> self(popup);
    // Added before ReadyUpPopUp, so on closing the id is saved before the manager's own callback
    // brings up the next popup.
    popup->AddCallbackWhenPopupCloses([id, self] {
      // Hidden while still queued, it was never on screen: it is offered again next time.
      GenericOmrikPopup* closed = self.Get();
      if (!closed || !closed->HasBeenShown()) return;
      if (UserSaveDataManager* s = UserSaveDataManager::Get()) s->AddEventPopupShown(id, true);
    });
    ReadyUpPopUp(popup);
  }
}

void PopupManager::ShowNoDiskSpaceAvailablePopup(const std::string& errorMessage) {
  PopupChooser* chooser = NoDiskSpacePopup.Get();
  if (!chooser) {
    DebugUtils::LogError("PopupManager.ShowNoDiskSpaceAvailablePopup: no popup is set; {0}", errorMessage);
    return;
  }
  // The message goes into the chooser's descriptor before loading, because the popup takes its
  // texts from there when it is initialised.
  if (auto* basic = dynamic_cast<PopupTypes::PopupBasic*>(&chooser->GetChosenPopupData()))
    basic->Description.Text = errorMessage;
  chooser->ShowChosenPopup();
}

}  // namespace OmrikVault
