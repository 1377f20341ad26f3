/*
 * Brackets a visit to the parents' corner with analytics and scene loading. Entry reports the
 * opening, marks the start time, loads the scene and hides the popups; exit reports the session
 * time and unloads the scene.
 */
#include "frontend/contexts/ParentCornerContext.h"

#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/startup/OmrikSceneManager.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {
namespace {

// Null when there is no events manager, so callers test the result before reporting.
ParentsCornerEventsManager* CornerEvents() {
  EventsManager* events = EventsManager::Get();
  return events ? events->GetParentsCornerEventsManager() : nullptr;
}

}  // namespace

void ParentCornerContext::OnEnterContext() {
  if (ParentsCornerEventsManager* corner = CornerEvents()) {
    corner->AnalyticsParentsCornerOpened();
    corner->SetStartTime();  // the start of this visit
  }
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get())
    scenes->LoadScene(OmrikSceneManager::cParentsCorner, true, true);
  OmrikPopUpHandler::HideAllPopups();
}

void ParentCornerContext::OnExitContext() {
  // Reported against the start time set on entry, so entry has to come first.
  if (ParentsCornerEventsManager* corner = CornerEvents()) corner->AnalyticsParentsCornerTimePerSession();
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get())
    scenes->UnloadAdditiveScene(OmrikSceneManager::cParentsCorner);
}

}  // namespace OmrikVault
