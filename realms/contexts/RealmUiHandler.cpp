/*
 * Handles the two ways out of a realm, to the main menu and to the storybook. Both first lock the
 * buttons and hide popups, then ask GameContextManager for the new context. The main menu path
 * also closes the realm's timers and shows the loading screen, while the storybook path saves
 * where the player stands.
 */
#include "realms/contexts/RealmUiHandler.h"

#include "frame/contexts/GameContextManager.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/startup/LoadingScreen.h"
#include "realms/activities/ActivityManager.h"
#include "realms/contexts/RealmManager.h"
#include "realms/player/CharacterMoveHandler.h"
#include "realms/player/PlayerGlobals.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

// Nothing here switches the buttons on again; a caller that stays in the realm has to do so
// itself.
void RealmUiHandler::OnButtonPress() {
  if (_BackButton) _BackButton->SetInteractable(false);
  if (_StoryBookButton) _StoryBookButton->SetInteractable(false);
  OmrikPopUpHandler::HideAllPopups();
}

void RealmUiHandler::TriggerAnalyticsEvent() {
  EventsManager* events = EventsManager::Get();
  if (!events) return;
  RealmManager* realms = RealmManager::Get();
  const RealmID realm = realms ? realms->CurrentRealm() : RealmID::Hub;
  if (auto* realmEvents = events->GetRealmsEventsManager()) realmEvents->AnalyticsRealmSessions(RealmID::Hub);
  HubEventsManager* hub = events->GetHubEventsManager();
  if (!hub) return;
  hub->AnalyticsHubTotalReturns(engine::EnumName(realm));
  using C = HubEventsManager::Context;
  // These four realms are the ones for which RealmContext::ChangeMusic starts a timer, under the
  // same keys. A realm added to one switch needs its case in the other, otherwise a time is
  // started and not reported, or reported without a start.
  switch (realm) {
    case RealmID::Sabrae: hub->AnalyticsTimePerSesion(C::Sabrae); break;
    case RealmID::Ulvenne: hub->AnalyticsTimePerSesion(C::Ulvenne); break;
    case RealmID::Zintobo2: hub->AnalyticsTimePerSesion(C::Zintobo); break;
    case RealmID::Kestrow4: hub->AnalyticsTimePerSesion(C::Kestrow4); break;
    default: break;
  }
}

void RealmUiHandler::OnClickReturnToFrontEnd() {
  OnButtonPress();
  TriggerAnalyticsEvent();
  if (LoadingScreen* loading = LoadingScreen::Get()) loading->Show(true, true);
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::MainMenu, true);
}

void RealmUiHandler::OnClickStoryBook() {
  OnButtonPress();
  PlayerGlobals* player = PlayerGlobals::Get();
  // Without a move handler there is no position to save, and the storybook still opens.
  if (ActivityManager* activity = ActivityManager::Get(); activity && player && player->MoveHandler) {
    // The mount and facing of this moment, not those left from an earlier activity.
    activity->IsPlayerMounted = player->IsPlayerMounted();
    activity->ReturnRotation = player->MoveHandler->transform().rotation();
    activity->SetReturnPoint(player->MoveHandler->transform().position());
  }
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::Storybook, true);
  if (EventsManager* events = EventsManager::Get())
    if (auto* books = events->GetStoryBookEventsManager()) books->AnalyticsStoryBookOpenedFromRealm();
}

}  // namespace OmrikVault
