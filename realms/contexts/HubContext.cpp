/*
 * Enters the hub by clearing popups, recording it as the current realm, switching the interface
 * skin and loading its scene, which the exit unloads again.
 */
#include "realms/contexts/HubContext.h"

#include "services/analytics/EventsManager.h"
#include "realms/contexts/RealmManager.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/skins/RealmUiLoader.h"
#include "frame/startup/OmrikSceneManager.h"

namespace OmrikVault {

void HubContext::OnEnterContext() {
  OmrikPopUpHandler::HideAllPopups();
  // InProgressRealm is not touched, so the realm last played stays known while the hub is up.
  if (RealmManager* realms = RealmManager::Get()) realms->SetCurrentRealm(RealmID::Hub);
  RealmSpecificUiLoader::OnChangeRealm(RealmID::Hub);
  EventsManager::ReportScreen("Hub", ScreensManager::ScreenClass::Realm);
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->LoadScene(OmrikSceneManager::cHub, true, true);
}

void HubContext::OnExitContext() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->UnloadAdditiveScene(OmrikSceneManager::cHub);
}

}  // namespace OmrikVault
