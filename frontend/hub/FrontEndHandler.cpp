/*
 * Runs the hub's buttons and its visit analytics. Start marks the beginning of the hub session,
 * and the parents' corner button reports its length. Navigation goes through the context manager
 * or the parental gate.
 */
#include "frontend/hub/FrontEndHandler.h"

#include "frame/contexts/GameContextManager.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frontend/popups/ParentalGate.h"
#include "services/analytics/EventsManager.h"

namespace OmrikVault {

void FrontEndHandler::Start() {
  if (EventsManager* events = EventsManager::Get())
    if (HubEventsManager* hub = events->GetHubEventsManager()) hub->SetStartTime(HubEventsManager::Context::Hub);
  GameContextManager* contexts = GameContextManager::Get();
  if (!contexts) return;
  const auto& left = contexts->PreviousContexts();
  // The count is tested first, so Peek is not called on an empty stack. The screen is reported
  // with no earlier context or after the parents' corner, not after other contexts.
  if (left.Count() == 0 || left.Peek()->GetContextId() == GameContextId::ParentCorner) TriggerScreenAnalytics();
}

void FrontEndHandler::TurnOnHudButtons(bool state) {
  // Objects that no longer exist are skipped.
  for (const engine::Handle<engine::GameObject>& object : _HudUI)
    if (engine::GameObject* go = object.Get()) go->SetActive(state);
}

void FrontEndHandler::OnClickBack() {
  if (GameContextManager* contexts = GameContextManager::Get()) contexts->ChangeContext(GameContextId::MainMenu, true);
}

void FrontEndHandler::OnClickParentsCorner() {
  OmrikPopUpHandler::HideAllPopups();
  // The context change is handed to the gate as a callback. Open popups are hidden beforehand, so
  // that call cannot hide the gate.
  OpenParentalGate(GoToParentsCornerContext);
  EventsManager* events = EventsManager::Get();
  if (!events) return;
  EventsManager::ReportScreen(cParentsCornerScreen, ScreensManager::ScreenClass::Other);
  if (HubEventsManager* hub = events->GetHubEventsManager()) hub->AnalyticsTimePerSesion(HubEventsManager::Context::Hub);
  if (ParentsCornerEventsManager* corner = events->GetParentsCornerEventsManager()) corner->AnalyticsParentsCornerPinpad();
}

void FrontEndHandler::TriggerScreenAnalytics() {
  if (EventsManager::Get()) EventsManager::ReportScreen(cSplashScreen, ScreensManager::ScreenClass::Other);
}

}  // namespace OmrikVault
