/*
 * Reports the storybook screen, applies the current realm's UI and loads the reader scene on
 * entry; on exit it reports the time spent and unloads the scene. A manager that does not exist is
 * skipped.
 */
#include "storybook/StoryBookContext.h"

#include "services/analytics/EventsManager.h"
#include "frame/contexts/RealmLookup.h"
#include "frame/skins/RealmUiLoader.h"
#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void StoryBookContext::OnEnterContext() {
  EventsManager::ReportScreen("Hub_StorybookSelect", ScreensManager::ScreenClass::Storybook);
  // Without a current realm, no realm change is announced and the scene still loads.
  if (std::optional<RealmID> realm = RealmLookup::CurrentRealm()) RealmSpecificUiLoader::OnChangeRealm(*realm);
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get())
    scenes->LoadScene(OmrikSceneManager::cStoryBook, true, true);
}

void StoryBookContext::OnExitContext() {
  if (EventsManager* events = EventsManager::Get(); events && events->GetStoryBookEventsManager())
    events->GetStoryBookEventsManager()->AnalyticsTimeOnStoryBook();
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get())
    scenes->UnloadAdditiveScene(OmrikSceneManager::cStoryBook);
}

}  // namespace OmrikVault
