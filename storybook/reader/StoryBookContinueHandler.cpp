/*
 * Shows the Play button on the last page of a realm book and sends the child into that realm when
 * it is pressed. Update works out the button's visibility each frame from the reader and the book,
 * so no event has to switch it.
 */
#include "storybook/reader/StoryBookContinueHandler.h"

#include "frame/contexts/GameContextManager.h"
#include "frame/contexts/RealmLookup.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"
#include "storybook/reader/StoryBookManager.h"

namespace OmrikVault {

// The two parts are independent: without a realms manager the session is not counted, but the
// hub's start time is still set.
void StartRealmAnalytics(RealmID realm, bool withKestrow4) {
  EventsManager* events = EventsManager::Get();
  if (!events) return;
  if (RealmsEventsManager* realms = events->GetRealmsEventsManager()) realms->AnalyticsRealmSessions(realm);
  HubEventsManager* hub = events->GetHubEventsManager();
  if (!hub) return;
  switch (realm) {
    case RealmID::Sabrae: hub->SetStartTime(HubEventsManager::Context::Sabrae); break;
    case RealmID::Ulvenne: hub->SetStartTime(HubEventsManager::Context::Ulvenne); break;
    case RealmID::Zintobo2: hub->SetStartTime(HubEventsManager::Context::Zintobo); break;
    case RealmID::Kestrow4:
      if (withKestrow4) hub->SetStartTime(HubEventsManager::Context::Kestrow4);
      break;
    default: break;
  }
}

void StoryBookContinueHandler::Update() {
  if (!_PlayButton || !_Quiremo) return;
  StoryBookManager* reader = StoryBookManager::Get();
  // The drag and tween tests keep the button hidden while a page is moving, even if the book
  // already counts as being on its last page.
  const bool shown = reader && !reader->mIsUsingAssetBundle && reader->RealmBookData && _Quiremo->IsLastPage() &&
                     !_Quiremo->pageDragging && !_Quiremo->tweening;
  // Compares first, so SetActive is called only when the visibility changes and not every frame.
  if (_PlayButton->activeSelf() != shown) _PlayButton->SetActive(shown);
}

void StoryBookContinueHandler::OnClickPlay() {
  // The book's own realm wins; the current realm serves only when no book is set, and Sabrae only
  // when there is no current realm either.
  const RealmID realm = _Quiremo ? _Quiremo->RealmId : RealmLookup::CurrentRealm().value_or(RealmID::Sabrae);
  RealmLookup::EnterRealmAtStart(realm);
  StartRealmAnalytics(realm, false);
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::Realm, true);
}

}  // namespace OmrikVault
