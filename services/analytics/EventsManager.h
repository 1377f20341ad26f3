#pragma once
// The hub that hands the analytics sub-managers to every subsystem. Callers test for its presence.
#include "base/OmrikSingleton.h"
#include "services/analytics/EventManagers.h"
#include "services/analytics/ScreensManager.h"

namespace OmrikVault {

class EventsManager : public OmrikSingleton<EventsManager> {
 public:
  HubEventsManager* _HubEventsManager = nullptr;
  MinigamesEventsManager* _MinigamesEventsManager = nullptr;
  RealmsEventsManager* _RealmsEventsManager = nullptr;
  ParentsCornerEventsManager* _ParentsCornerEventsManager = nullptr;
  StoryBookEventsManager* _StoryBookEventsManager = nullptr;
  ScreensManager* _ScreensManager = nullptr;
  SarandorEventEventsManager* _SarandorEventEventsManager = nullptr;
  MainMenuEventsManager* _MainMenuEventsManager = nullptr;

  HubEventsManager* GetHubEventsManager() const { return _HubEventsManager; }
  MinigamesEventsManager* GetMinigamesEventsManager() const { return _MinigamesEventsManager; }
  RealmsEventsManager* GetRealmsEventsManager() const { return _RealmsEventsManager; }
  ParentsCornerEventsManager* GetParentsCornerEventsManager() const { return _ParentsCornerEventsManager; }
  StoryBookEventsManager* GetStoryBookEventsManager() const { return _StoryBookEventsManager; }
  ScreensManager* GetScreensManager() const { return _ScreensManager; }
  SarandorEventEventsManager* GetSarandorEventManager() const { return _SarandorEventEventsManager; }
  MainMenuEventsManager* GetMainMenuEventsManager() const { return _MainMenuEventsManager; }

  // Adds every sub-manager to this object and wires the references (the scene's set-up).
  void CreateSubManagers();

  // Reports a screen view when the hub and its screens manager exist.
  static void ReportScreen(std::string_view name, ScreensManager::ScreenClass screenClass);
};

}  // namespace OmrikVault
