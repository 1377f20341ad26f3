/*
 * Passes minigame results to the analytics managers. Without an EventsManager the calls do
 * nothing, and a missing realm or minigame manager drops just the reports meant for it.
 */
#include "minigames/shared/MinigameReports.h"

#include "services/analytics/EventManagers.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

void ReportMinigameSession(ActivityID activity, float seconds, RealmID realm, SessionReportOrder order) {
  EventsManager* events = EventsManager::Get();
  if (!events) return;
  MinigamesEventsManager* games = events->GetMinigamesEventsManager();
  RealmsEventsManager* realms = events->GetRealmsEventsManager();
  // The realm report is written on both sides of the time report, and the order lets at most one
  // of them run. RealmThenTime sends it here, TimeThenRealm after the session time, so the realm
  // is not counted twice.
  if (order == SessionReportOrder::RealmThenTime && realms) realms->AnalyticsRealmCompletedActivities(realm);
  if (games) games->AnalyticsActivitySessionTime(activity, seconds, realm);
  if (order == SessionReportOrder::TimeThenRealm && realms) realms->AnalyticsRealmCompletedActivities(realm);
}

void ReportPicturesSaved(ActivityID activity, int count, RealmID realm) {
  if (EventsManager* events = EventsManager::Get())
    if (MinigamesEventsManager* games = events->GetMinigamesEventsManager())
      games->AnalyticsSessionScreenShots(activity, count, realm);
}

void ReportZoomButtonPressed() {
  if (EventsManager* events = EventsManager::Get())
    if (MinigamesEventsManager* games = events->GetMinigamesEventsManager()) games->AnalyticsStickersZoomButtonsPressed();
}

}  // namespace OmrikVault
