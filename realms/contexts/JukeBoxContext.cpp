/*
 * Shows the television scene on top of the hub and times the stay: entry counts the interaction
 * and starts the TV timer, exit reports the time and unloads the scene.
 */
#include "realms/contexts/JukeBoxContext.h"

#include "services/analytics/EventsManager.h"
#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void JukeBoxContext::OnEnterContext() {
  if (EventsManager* events = EventsManager::Get()) {
    EventsManager::ReportScreen("Hub_TV", ScreensManager::ScreenClass::Activity);
    if (auto* hub = events->GetHubEventsManager()) {
      hub->AnalyticsHubInteractionTotal(HubEventsManager::Context::TV);
      hub->SetStartTime(HubEventsManager::Context::TV);
    }
  }
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->LoadScene(OmrikSceneManager::cTV, true, true);
}

void JukeBoxContext::OnExitContext() {
  // Must use the same TV key that the entry passed to SetStartTime, or the reported time belongs
  // to another timer.
  if (EventsManager* events = EventsManager::Get(); events && events->GetHubEventsManager())
    events->GetHubEventsManager()->AnalyticsTimePerSesion(HubEventsManager::Context::TV);
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->UnloadAdditiveScene(OmrikSceneManager::cTV);
}

}  // namespace OmrikVault
