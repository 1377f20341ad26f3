/*
 * Entering clears the popups, starts the hub music, reports the screen and loads the menu scene;
 * leaving unloads that scene. Audio and scene loading are each skipped when their manager is
 * absent.
 */
#include "frontend/contexts/MainMenuContext.h"

#include "services/analytics/EventsManager.h"
#include "frame/popups/OmrikPopUpHandler.h"
#include "frame/startup/OmrikSceneManager.h"
#include "services/audio/AudioController.h"
#include "services/audio/ZorbelAudio.h"

namespace OmrikVault {

void MainMenuContext::OnEnterContext() {
  OmrikPopUpHandler::HideAllPopups();
  // Music needs both the controller and its title-specific handler; lacking either, the menu still
  // opens, silently.
  if (AudioController* audio = AudioController::Get())
    if (auto* handler = audio->GetTitleSpecificAudioHandler<ZorbelSpecificAudio>())
      handler->PlayMusic(GameAudio::Music::Hub);
  EventsManager::ReportScreen("MainMenu", ScreensManager::ScreenClass::Other);
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->LoadScene(OmrikSceneManager::cMainMenu, true, true);
}

void MainMenuContext::OnExitContext() {
  if (OmrikSceneManager* scenes = OmrikSceneManager::Get()) scenes->UnloadAdditiveScene(OmrikSceneManager::cMainMenu);
}

}  // namespace OmrikVault
