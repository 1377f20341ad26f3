/*
 * Puts the analytics sub-managers on one game object and keeps the pointers through which callers
 * reach them; a static shortcut forwards screen views to the screens manager among them.
 */
#include "services/analytics/EventsManager.h"

#include "engine/core/GameObject.h"

namespace OmrikVault {

void EventsManager::CreateSubManagers() {
  engine::GameObject& go = gameObject();
  _HubEventsManager = go.AddComponent<OmrikVault::HubEventsManager>();
  _MinigamesEventsManager = go.AddComponent<OmrikVault::MinigamesEventsManager>();
  _RealmsEventsManager = go.AddComponent<OmrikVault::RealmsEventsManager>();
  _ParentsCornerEventsManager = go.AddComponent<OmrikVault::ParentsCornerEventsManager>();
  _StoryBookEventsManager = go.AddComponent<OmrikVault::StoryBookEventsManager>();
  _ScreensManager = go.AddComponent<OmrikVault::ScreensManager>();
  _SarandorEventEventsManager = go.AddComponent<OmrikVault::SarandorEventEventsManager>();
  _MainMenuEventsManager = go.AddComponent<OmrikVault::MainMenuEventsManager>();
}

void EventsManager::ReportScreen(std::string_view name, OmrikVault::ScreensManager::ScreenClass screenClass) {
  EventsManager* events = Get();
  // Until CreateSubManagers has run, _ScreensManager is still null, so a screen view reported that
  // early is dropped without a log line.
  if (events && events->_ScreensManager) events->_ScreensManager->SetScreen(name, screenClass);
}

}  // namespace OmrikVault
